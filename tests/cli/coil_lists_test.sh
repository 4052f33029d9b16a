#!/usr/bin/env bash
# Coil lists as spreadsheets save them, through the built program: each tests/data/coil_lists
# file <command>_<case>.csv goes to `aircoil <command>` on standard input, and its standard
# output, standard error and exit status must be <case>.out, .err and .status. Then the one
# line a person typing at a terminal is shown.
# Usage: coil_lists_test.sh <path-to-aircoil> <coil_lists directory>
set -uo pipefail
program=$1
lists=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count=0
for list in "$lists"/*.csv; do
  name=$(basename "$list" .csv)
  command=${name%%_*}
  "$program" "$command" <"$list" >"$work/out" 2>"$work/err"
  status=$?
  cmp -s "$work/out" "$lists/$name.out" || fail "$name: standard output differs:
$(diff <(cat -A "$lists/$name.out") <(cat -A "$work/out"))"
  cmp -s "$work/err" "$lists/$name.err" || fail "$name: standard error: $(cat "$work/err")"
  [ "$status" = "$(cat "$lists/$name.status")" ] || fail "$name: exit status $status"
  count=$((count + 1))
done
[ "$count" -ge 5 ] || fail "only $count lists in $lists"
echo "$count lists: the expected lines, messages and exit statuses"

# At a terminal (script gives the program one), one line says what to type and how to end;
# from a file or a pipe nothing is said.
for command in calc turns; do
  printf '20,1,20\n' >"$work/typed"
  timeout 20 script -qec "'$program' $command" /dev/null <"$work/typed" >"$work/screen" 2>&1 \
    || fail "$command at a terminal: script ended with $?"
  option=--turns; [ "$command" = turns ] && option=--inductance
  grep -q "^aircoil $command: reading .* from the terminal, one a line: .*Ctrl+D, or give --coil-diameter, --wire-diameter and $option\." "$work/screen" \
    || fail "$command at a terminal: $(cat -A "$work/screen")"
  [ "$(grep -c 'from the terminal' "$work/screen")" -eq 1 ] || fail "$command: said more than once"
  printf '20,1,20\n' | "$program" "$command" 2>"$work/err" >/dev/null
  [ ! -s "$work/err" ] || fail "$command from a pipe said: $(cat "$work/err")"
done
echo "at a terminal: one line on what to type and how to end; from a pipe: nothing"
