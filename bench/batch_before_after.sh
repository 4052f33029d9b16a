#!/usr/bin/env bash
# `aircoil turns` over standard input, this tree against an earlier build in the same run:
# first the output of both, plain and --tsv, compared byte for byte (standard output, standard
# error and exit status) over the whole file; then rounds of hyperfine over the five commands
# (before and now, plain and --tsv, and the floor of bench/batch/floor.cpp), with the median
# CPU time (user + system) of each and the median of the rounds' ratios (floor / program: the
# program's share of the floor's throughput); then, with --callgrind, the instructions per line
# of each over the first 100,000 lines (independent of the machine's load).
# Usage: bench/batch_before_after.sh BEFORE-BINARY [lines (1000000)] [rounds (7)] [--callgrind]
# The file timed is bench/batch_list.sh's: diameters with a few decimals and a target from 0.01
# to 1000 uH on each line; a second file of other lines is compared but not timed.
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

# Lines the file above does not hold, for the paths it does not reach: a header; coils and
# targets of every size (targets from 1e-300 to 1e300 uH, diameters from 1e-3 to 1e3 mm, and
# beyond); exact hits (targets that are the inductance of whole turns, from `calc --tsv` of the
# build before); units and other text after a number, full-width digits, quoted, semicolon and
# comma fields, CR LF endings; and refused lines (zero, negative, too few or too many fields).
awk -v n=20000 'BEGIN { srand(3); for (i = 0; i < n; i++)
  printf "%.4g\t%.3g\t%d\n", 1 + rand() * 99, 0.1 + rand() * 1.9, 1 + int(rand() * 2000) }' \
  >"$work/coils.tsv"
{
  printf 'coil diameter\twire diameter\ttarget\n'
  awk -v n=100000 'BEGIN { srand(2); split("0 -5 x", refused, " "); for (i = 0; i < n; i++) {
    coil = 1 + rand() * 99; wire = 0.1 + rand() * 1.9; target = exp(log(10) * (-2 + 5 * rand()))
    k = i % 16
    if (k < 5) printf "%.6g\t%.6g\t%.6g\n", exp(log(10) * (-3 + 6 * rand())),
                       exp(log(10) * (-3 + 6 * rand())), exp(log(10) * (-300 + 600 * rand()))
    else if (k == 5) printf "%.3g\t%.3g\t%.3g\n", exp(log(10) * (-150 + 300 * rand())),
                            exp(log(10) * (-150 + 300 * rand())), exp(log(10) * (-300 + 600 * rand()))
    else if (k == 6) printf "%.4gmm\t%.3g mm\t%.4guH\n", coil, wire, target
    else if (k == 7) printf "%.4gcm\tabc\t%.4g nH\n", coil, target
    else if (k == 8) printf "\"%.4g\";%d,%d;\"%.4g\"\n", coil, int(wire), int(rand() * 10), target
    else if (k == 9) printf "%.4g,%.3g,%.4g\r\n", coil, wire, target
    else if (k == 10) printf "%.4g\t%.3g\t%s\n", coil, wire, refused[1 + int(rand() * 3)]
    else if (k == 11) printf "%.4g\t%.3g\n", coil, wire
    else if (k == 12) printf "%.4g\t%.3g\t%.4g\t1\n", coil, wire, target
    else if (k == 13) printf "\n"
    else if (k == 14) printf "\357\274\222\357\274\220\t%.3g\t1e%d\n", wire, int(rand() * 40) - 20
    else printf "%.4g\t%.3g\t%.4g\n", coil, wire, target * 1e6 } }'
  # shellcheck disable=SC2094  # the coils are only read, by both
  "$before" calc --tsv <"$work/coils.tsv" | paste "$work/coils.tsv" - | awk -F'\t' '{ printf "%s\t%s\t%s\n", $1, $2, $5 }'
} >"$work/varied.tsv"

for file in targets varied; do
  for form in "" --tsv; do
    for side in before now; do
      program=$before
      [ "$side" = now ] && program=$now
      set +e
      # shellcheck disable=SC2086  # the form is one word or none
      "$program" turns $form <"$work/$file.tsv" >"$work/$side.out" 2>"$work/$side.err"
      echo $? >"$work/$side.status"
      set -e
    done
    for part in out err status; do
      cmp -s "$work/before.$part" "$work/now.$part" ||
        { echo "turns $form, $file.tsv: the $part differs from the build before" >&2; exit 1; }
    done
    echo "turns ${form:-(plain)}, $file.tsv: $(wc -l <"$work/now.out") lines, $(wc -l <"$work/now.err") errors, status $(cat "$work/now.status"): output, errors and status byte-identical"
  done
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
