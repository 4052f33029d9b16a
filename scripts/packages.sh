# Debian packages the project needs, by purpose. Sourced by the run and test commands.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-ipafont-gothic
                libfast-float-dev libfmt-dev libxcb1-dev qt6-tools-dev qt6-l10n-tools)
TEST_PACKAGES=(googletest libgtest-dev xvfb xdotool xclip x11-utils clang-14 libclang-rt-14-dev
               desktop-file-utils appstream lintian man-db groff-base time)
BENCH_PACKAGES=(libbenchmark-dev hyperfine time)
