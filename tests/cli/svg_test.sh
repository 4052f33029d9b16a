#!/usr/bin/env bash
# `aircoil search --svg` through the built program: every output is well-formed XML in the SVG
# namespace (xmllint), whatever the texts typed; its points are the rows of `--tsv`; more steps
# than the limit write nothing and end with status 64.
# Usage: svg_test.sh <path-to-aircoil>
set -uo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No language saved by a window of the user's: messages in the default language, Japanese.
export XDG_CONFIG_HOME=$work/config
command -v xmllint >/dev/null || fail "xmllint is missing (Debian package libxml2-utils)"

# name, expected status, then the search's arguments
check() {
  local name=$1 expected=$2; shift 2
  "$program" search "$@" --svg >"$work/$name.svg" 2>"$work/$name.err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "$name: status $status, expected $expected"
  xmllint --noout --nonet "$work/$name.svg" 2>"$work/$name.lint" || fail "$name: $(cat "$work/$name.lint")"
  local root
  root=$(xmllint --xpath 'namespace-uri(/*)' "$work/$name.svg")
  [ "$root" = http://www.w3.org/2000/svg ] || fail "$name: root element in namespace '$root'"
  # The points' numbers against the rows of --tsv: turns and the value of the form shown.
  "$program" search "$@" --tsv 2>/dev/null | tail -n +2 >"$work/$name.tsv"
  xmllint --xpath '//*[local-name()="point"]' "$work/$name.svg" 2>/dev/null \
    | sed -E 's/.*turns="([^"]*)" microhenries="([^"]*)" form="([^"]*)".*/\1\t\2\t\3/' \
    | grep -v '^$' >"$work/$name.points"
  local rows points
  rows=$(wc -l <"$work/$name.tsv")
  points=$(wc -l <"$work/$name.points")
  [ "$rows" -eq "$points" ] || fail "$name: $points points for $rows rows"
  paste "$work/$name.points" "$work/$name.tsv" | awk -F '\t' -v name="$name" '
    { value = $3 == "rational" ? $5 : $6
      if ($1 != $4 || $2 != value) { print name ": point " NR " is " $1 " " $2 ", row is " $4 " " value; bad = 1 } }
    END { exit bad }' || fail "$name: points differ from the rows"
}

check form_switch 0 --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8
check logarithmic_axis 0 --coil-diameter 20 --wire-diameter 1 --turns 0 --steps 1000
check no_rows 0 --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 0
check failing_step 2 --coil-diameter 20 --wire-diameter 1e101 --turns 0 --steps 100
check hostile_texts 0 --coil-diameter $'20<!--&]]>"\'\x01\x7f\xff\xc0\xaf' \
  --wire-diameter $'1\xef\xbf\xbe\xed\xa0\x80' --turns $'5\t\r' --steps '8</title><script>'
check the_limit 0 --coil-diameter 20 --wire-diameter 0.01 --turns 1 --steps 10000

for steps in 10001 1e300; do
  timeout 60 "$program" search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps "$steps" --svg \
    >"$work/over.svg" 2>"$work/over.err"
  status=$?
  [ "$status" -eq 64 ] || fail "$steps steps: status $status, expected 64"
  [ ! -s "$work/over.svg" ] || fail "$steps steps: wrote to standard output"
  grep -q '10000 ステップまで' "$work/over.err" || fail "$steps steps: message: $(cat "$work/over.err")"
done
echo "search --svg: well-formed SVG for every case, points equal to the --tsv rows, 64 past the limit"
