#!/usr/bin/env bash
# Startup benchmark: time to first painted frame of aircoil's window against a bare Qt window
# of the same size showing one line of Japanese text in the same font family. Both quit once
# their first frame is painted; both run offscreen. hyperfine times them in alternating rounds
# of a few runs each (baseline, program, baseline, ...), so that the noise of a shared machine
# falls on both alike; medians over all runs and their ratio are printed, then
# the median peak memory of each (/usr/bin/time -v).
# Usage: bench/startup.sh [rounds] [runs-per-round]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-40} runs=${2:-3}
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" python3
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target startup_baseline startup_probe >/dev/null
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
baseline=build-bench/bench/startup_baseline probe=build-bench/bench/startup_probe
out=$(mktemp -d)
for round in $(seq "$rounds"); do
  hyperfine -N --style none --warmup 1 --runs "$runs" --export-json "$out/round$round.json" \
    "$baseline --first-frame" "$probe" >/dev/null 2>&1
done
for what in baseline probe; do
  arguments=()
  [ "$what" = baseline ] && arguments=(--first-frame)
  for _ in $(seq 15); do
    /usr/bin/time -v "build-bench/bench/startup_$what" "${arguments[@]}" 2>&1 >/dev/null |
      awk '/Maximum resident/ {print $6}'
  done > "$out/$what.rss"
done
python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
times = {"baseline": [], "probe": []}
for r in range(1, rounds + 1):
    for result in json.load(open(f"{out}/round{r}.json"))["results"]:
        times["baseline" if "baseline" in result["command"] else "probe"] += result["times"]
b, p = (statistics.median(times[k]) * 1000 for k in ("baseline", "probe"))
rss = {k: statistics.median(int(x) for x in open(f"{out}/{k}.rss")) for k in ("baseline", "probe")}
print(f"time to first frame, median of {len(times['baseline'])} runs each:")
print(f"  baseline {b:.1f} ms   aircoil {p:.1f} ms   ratio {p / b:.3f}")
print(f"peak RSS, median of 15: baseline {rss['baseline'] / 1024:.1f} MiB   aircoil {rss['probe'] / 1024:.1f} MiB"
      f"   difference {(rss['probe'] - rss['baseline']) / 1024:.2f} MiB")
PY
