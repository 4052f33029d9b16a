#!/usr/bin/env bash
# Builds and runs the core micro benchmarks (Release), medians of 5 repetitions.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target core_bench
build-bench/bench/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true "$@"
