#!/usr/bin/env bash
# ターン数を求める… responsiveness: from a click on 求める to the answer painted, against a bare
# window of the same kind, offscreen and on an X server (Xvfb with openbox).
#   bench/turns_latency.sh [clicks]    (default 400)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target turns_latency >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
clicks=${1:-400}
QT_QPA_PLATFORM=offscreen build-bench/bench/turns_latency "$clicks"
# shellcheck disable=SC2016  # $1 and $wm belong to the inner shell
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  openbox & wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb build-bench/bench/turns_latency "$1"
  kill "$wm"' _ "$clicks"
