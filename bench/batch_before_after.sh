#!/usr/bin/env bash
# `aircoil turns` over standard input, this tree against an earlier build in the same run:
# first the output of both, plain and --tsv, compared byte for byte (standard output, standard
# error and exit status) over the whole file; then rounds of hyperfine over the five commands
# (before and now, plain and --tsv, and the floor of bench/batch/floor.cpp), with the median
# CPU time (user + system) of each and the median of the rounds' ratios (floor / program: the
# program's share of the floor's throughput); then, with --callgrind, the instructions per line
# of each over the first 100,000 lines (independent of the machine's load).
# Usage: bench/batch_before_after.sh BEFORE-BINARY [lines (1000000)] [rounds (7)] [--callgrind]
# The file is bench/batch_list.sh's: diameters with a few decimals and a target from 0.01 to
# 1000 uH on each line.
set -euo pipefail
cd "$(dirname "$0")/.."
before=$(realpath "$1") lines=${2:-1000000} rounds=${3:-7} callgrind=${4:-}
source scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAIRCOIL_BENCH=ON -DAIRCOIL_TESTS=OFF >/dev/null
cmake --build build-bench --target aircoil batch_floor >/dev/null
now=$PWD/build-bench/src/app/aircoil floor=$PWD/build-bench/bench/batch_floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" 'BEGIN { srand(1); for (i = 0; i < n; i++) {
  coil = 1 + rand() * 99; wire = 0.1 + rand() * 1.9
  printf "%.4g\t%.3g\t%.4g\n", coil, wire, exp(log(10) * (-2 + 5 * rand())) } }' >"$work/targets.tsv"

for form in "" --tsv; do
  for side in before now; do
    program=$before
    [ "$side" = now ] && program=$now
    set +e
    # shellcheck disable=SC2086  # the form is one word or none
    "$program" turns $form <"$work/targets.tsv" >"$work/$side.out" 2>"$work/$side.err"
    echo $? >"$work/$side.status"
    set -e
  done
  for part in out err status; do
    cmp -s "$work/before.$part" "$work/now.$part" ||
      { echo "turns $form: the $part differs from the build before" >&2; exit 1; }
  done
  echo "turns ${form:-(plain)}: $(wc -l <"$work/now.out") lines, output, errors and status byte-identical"
done

echo "round,before,before_tsv,now,now_tsv,floor" >"$work/cpu.csv"
for round in $(seq "$rounds"); do
  hyperfine --style none --warmup 1 --runs 3 --export-csv "$work/round.csv" \
    "$before turns <$work/targets.tsv >/dev/null" "$before turns --tsv <$work/targets.tsv >/dev/null" \
    "$now turns <$work/targets.tsv >/dev/null" "$now turns --tsv <$work/targets.tsv >/dev/null" \
    "$floor <$work/targets.tsv >/dev/null" >/dev/null
  echo "$round,$(awk -F, 'NR > 1 { printf "%s%s", sep, $5 + $6; sep = "," }' "$work/round.csv")" >>"$work/cpu.csv"
done
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "$lines lines, $rounds rounds of 3 runs; load average now: $(cut -d' ' -f1-3 /proc/loadavg)"
for column in 2:before 3:before_tsv 4:now 5:now_tsv 6:floor; do
  c=${column%%:*} name=${column#*:}
  cpu=$(tail -n +2 "$work/cpu.csv" | awk -F, -v c="$c" '{ print $c }' | median)
  ratio=$(tail -n +2 "$work/cpu.csv" | awk -F, -v c="$c" '{ print $6 / $c }' | median)
  printf '  %-11s CPU %.3f s   ratio %.2f\n' "$name" "$cpu" "$ratio"
done
cp "$work/cpu.csv" build-bench/turns_before_after_rounds.csv

if [ "$callgrind" = --callgrind ]; then
  head -n 100000 "$work/targets.tsv" >"$work/some.tsv"
  count() {  # instructions per line of a command over the 100,000 lines
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$@" <"$work/some.tsv" >/dev/null 2>"$work/cg.err"
    awk '/Collected/ { print $NF / 100000 }' "$work/cg.err"
  }
  floor_i=$(count "$floor")
  for row in "before:$before turns" "before_tsv:$before turns --tsv" "now:$now turns" "now_tsv:$now turns --tsv"; do
    name=${row%%:*}
    # shellcheck disable=SC2086  # the command's words
    per=$(count ${row#*:})
    printf '  %-11s %.0f instructions per line   ratio %.2f\n' "$name" "$per" "$(awk -v f="$floor_i" -v p="$per" 'BEGIN { print f / p }')"
  done
  printf '  %-11s %.0f instructions per line\n' floor "$floor_i"
fi
