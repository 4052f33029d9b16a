#!/usr/bin/env bash
# Start-up as a person sees it: the real program on an X display (Xvfb) with a window manager
# (openbox), from the launch until its window is mapped, and until it first draws into the
# mapped window (X Damage), against the one-label baseline window. Start-up is judged by the
# second, the moment a person sees the window: aircoil within 1.10 x the baseline's time. Each round launches, in turn and a given number of
# times: the baseline, aircoil, the baseline again. The second baseline is the control: the same
# program against itself must come out at about 1.00, which shows how far the method can be
# trusted on this machine. Medians over all launches, and the median of the rounds' ratios, are
# printed, for the time until mapped and until drawn and for the CPU time each program used
# until then (its own work, apart from waiting).
# Usage: bench/startup_mapped.sh [rounds] [launches-per-round]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20} launches=${2:-9}
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" python3
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target aircoil startup_baseline startup_map_timer >/dev/null
baseline=build-bench/bench/startup_baseline program=build-bench/src/app/aircoil
timer=build-bench/bench/startup_map_timer

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# A display of its own: Xvfb picks a free number and writes it to the pipe.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

"$timer" 3 "$baseline" "$program" >/dev/null  # warm-up: caches, fontconfig, the manager
for round in $(seq "$rounds"); do
  "$timer" "$launches" "$baseline" "$program" "$baseline" > "$work/round$round.txt"
done

python3 - "$work" "$rounds" "$launches" 1.10 <<'PY'
import statistics, sys
work, rounds, launches, goal = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
names = ("baseline", "aircoil", "baseline again")
print(f"launch until the window is mapped and drawn (Xvfb + openbox), {rounds} rounds of {launches} launches each:")
for column, what in ((1, "until mapped, wall-clock"), (2, "until mapped, CPU time of the program"),
                     (3, "until drawn, wall-clock"), (4, "until drawn, CPU time of the program")):
    every = {k: [] for k in range(3)}
    ratios, controls = [], []
    for r in range(1, rounds + 1):
        times = {k: [] for k in range(3)}
        for line in open(f"{work}/round{r}.txt"):
            fields = line.split()
            times[int(fields[0])].append(float(fields[column]))
        for k in range(3):
            every[k] += times[k]
        b, p, c = (statistics.median(times[k]) for k in range(3))
        ratios.append(p / b)
        controls.append(c / b)
    b, p, c = (statistics.median(every[k]) for k in range(3))
    print(f"{what}, median of {len(every[0])} launches each:")
    print(f"  baseline {b:.1f} ms   aircoil {p:.1f} ms   baseline again {c:.1f} ms")
    print(f"  aircoil / baseline: {p / b:.3f} over all launches, "
          f"{statistics.median(ratios):.3f} median of rounds ({min(ratios):.2f} - {max(ratios):.2f})")
    print(f"  control, baseline again / baseline: {c / b:.3f} over all launches, "
          f"{statistics.median(controls):.3f} median of rounds ({min(controls):.2f} - {max(controls):.2f})")
    if column == 3:
        judged = (f"{p / b:.3f} over all launches, {statistics.median(ratios):.3f} median of rounds")
print(f"start-up, launch until first drawn into the mapped window, aircoil / baseline: {judged} "
      f"(goal: at most {goal})")
PY
