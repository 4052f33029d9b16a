# Debian packages the project needs, by purpose. Sourced by the run and test commands.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-ipafont-gothic
                libfast-float-dev libfmt-dev)
TEST_PACKAGES=(googletest libgtest-dev xvfb xdotool xclip x11-utils clang-14 libclang-rt-14-dev
               desktop-file-utils appstream)
BENCH_PACKAGES=(libbenchmark-dev hyperfine time xvfb openbox libx11-dev)
