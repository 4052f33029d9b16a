#!/usr/bin/env bash
# The coil as wound's responsiveness: from a key typed into Text4 or Text1 to the figures
# painted in the open window, against bare windows of the same kind, offscreen and on an X
# server (Xvfb with openbox).
#   bench/wound_latency.sh [keystrokes]    (per box typed into; default 400)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-bench --target wound_latency >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
keystrokes=${1:-400}
QT_QPA_PLATFORM=offscreen build-bench/bench/wound_latency "$keystrokes"
# shellcheck disable=SC2016  # $1 and $wm belong to the inner shell
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  openbox & wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb build-bench/bench/wound_latency "$1"
  kill "$wm"' _ "$keystrokes"
