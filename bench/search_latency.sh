#!/usr/bin/env bash
# Search responsiveness: time from a click on サーチ to the rows painted (offscreen), median
# of 200 clicks, and the peak memory of the whole run, for step counts 10, 10^4, 10^9, 1e300.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target search_latency >/dev/null
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for steps in 10 10000 1000000000 1e300; do
  /usr/bin/time -f "  peak RSS %M KiB" build-bench/bench/search_latency "$steps" 200 2>&1
done
