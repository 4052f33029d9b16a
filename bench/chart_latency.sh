#!/usr/bin/env bash
# グラフ responsiveness: from the menu item's trigger to the plot window's first frame, against
# a bare window of the same size, offscreen and on an X server (Xvfb with openbox).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target chart_latency >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
rounds=${1:-40}
QT_QPA_PLATFORM=offscreen build-bench/bench/chart_latency "$rounds"
# On an X server with a window manager, where the window must be mapped before it is painted.
# shellcheck disable=SC2016  # $1 and $wm belong to the inner shell
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  openbox & wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb build-bench/bench/chart_latency "$1"
  kill "$wm"' _ "$rounds"
