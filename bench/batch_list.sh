#!/usr/bin/env bash
# Throughput of `aircoil calc` or `aircoil wound` (coils) or `aircoil turns` (targets) reading lines from standard
# input, against its floor: a minimal loop over the same file that reads three numbers per line
# with std::from_chars and writes two with std::to_chars (bench/batch/floor.cpp). Both Release
# builds, timed by hyperfine side by side in alternating rounds; medians over the rounds and the
# median of the rounds' ratios (floor time / aircoil time = aircoil's share of the floor's
# throughput), for the wall-clock time and for the CPU time (user + system, which waiting for a
# core on a busy machine does not inflate). bench/batch_calc.sh, bench/batch_turns.sh and
# bench/batch_wound.sh run it.
# Usage: bench/batch_list.sh calc|turns|wound lines rounds
set -euo pipefail
cd "$(dirname "$0")/.."
mode=$1 lines=$2 rounds=$3
case "$mode" in
  calc | turns | wound) ;;
  *) echo "usage: bench/batch_list.sh calc|turns|wound lines rounds" >&2; exit 64 ;;
esac
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target aircoil batch_floor >/dev/null
aircoil=$PWD/build-bench/src/app/aircoil floor=$PWD/build-bench/bench/batch_floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lines as a spreadsheet would list them: diameters with a few decimals, then whole turns
# (calc, wound) or a target from 0.01 to 1000 uH (turns).
awk -v n="$lines" -v mode="$mode" 'BEGIN { srand(1); for (i = 0; i < n; i++) {
  coil = 1 + rand() * 99; wire = 0.1 + rand() * 1.9
  third = mode != "turns" ? sprintf("%d", 1 + int(rand() * 200)) \
                         : sprintf("%.4g", exp(log(10) * (-2 + 5 * rand())))
  printf "%.4g\t%.3g\t%s\n", coil, wire, third } }' \
  >"$work/coils.tsv"
for program in "$aircoil $mode" "$aircoil $mode --tsv" "$floor"; do
  got=$($program <"$work/coils.tsv" | wc -l)
  [ "$got" -eq "$lines" ] || { echo "$program wrote $got lines, not $lines" >&2; exit 1; }
done

echo "round,${mode}_s,${mode}_tsv_s,floor_s,${mode}_cpu_s,${mode}_tsv_cpu_s,floor_cpu_s" >"$work/rounds.csv"
for round in $(seq "$rounds"); do
  hyperfine --style none --warmup 1 --runs 3 --export-csv "$work/round.csv" \
    "$aircoil $mode <$work/coils.tsv >/dev/null" \
    "$aircoil $mode --tsv <$work/coils.tsv >/dev/null" \
    "$floor <$work/coils.tsv >/dev/null" >/dev/null
  # Each command's median wall-clock time, then each one's mean user + system time.
  wall=$(awk -F, 'NR > 1 { printf "%s%s", sep, $4; sep = "," }' "$work/round.csv")
  cpu=$(awk -F, 'NR > 1 { printf "%s%s", sep, $5 + $6; sep = "," }' "$work/round.csv")
  echo "$round,$wall,$cpu" >>"$work/rounds.csv"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { tail -n +2 "$work/rounds.csv" | awk -F, -v c="$1" '{ print $c }' | median; }
ratio() { tail -n +2 "$work/rounds.csv" | awk -F, -v c="$1" -v f="$2" '{ print $f / $c }' | median; }
rate() { awk -v t="$1" -v n="$lines" 'BEGIN { print n / t / 1e6 }'; }
echo "$lines lines, $rounds rounds of 3 runs each (medians; ratio = share of the floor's throughput):"
for row in "$mode 2 5" "$mode --tsv 3 6" "floor 4 7"; do
  read -r -a fields <<<"$row"
  cpu=${fields[-1]} wall=${fields[-2]} name=${row% * *}
  printf '  %-11s wall %.3f s (%.2f M lines/s, ratio %.2f)   CPU %.3f s (ratio %.2f)\n' "$name" \
    "$(column "$wall")" "$(rate "$(column "$wall")")" "$(ratio "$wall" 4)" \
    "$(column "$cpu")" "$(ratio "$cpu" 7)"
done
cp "$work/rounds.csv" "build-bench/batch_${mode}_rounds.csv"
