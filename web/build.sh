#!/usr/bin/env bash
# Builds the web page into <out>/site through CMake (web/CMakeLists.txt): the core compiled to
# WebAssembly with Debian's emscripten, index.html generated from the window's layout table,
# the page's own files, and a service worker whose cache name is a hash of every other file;
# beside the site, the differential driver (<out>/core_driver) and the layout table
# (<out>/layout.json) the page's tests read.
#   web/build.sh [out]      (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}
cmake -S . -B "$out" -G Ninja -DAIRCOIL_WEB=ON -DAIRCOIL_WINDOW=OFF -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build "$out"
echo "built $out/site" >&2
