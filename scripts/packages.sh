# Debian packages the project needs, by purpose. Sourced by the run and test commands.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-ipafont-gothic
                libfast-float-dev libfmt-dev)
TEST_PACKAGES=(googletest libgtest-dev xvfb xdotool xclip x11-utils clang-14 libclang-rt-14-dev
               desktop-file-utils appstream)
BENCH_PACKAGES=(libbenchmark-dev hyperfine time)
# The web page: the core compiled to WebAssembly, the page generator, Node for serving and
# testing, and Debian's Chromium for the page's tests (npm comes with some Node builds; where
# it does not, scripts/test installs Debian's).
WEB_PACKAGES=(emscripten nodejs g++ libfast-float-dev libfmt-dev)
WEB_TEST_PACKAGES=(chromium fonts-ipafont-gothic)
