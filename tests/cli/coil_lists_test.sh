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
# No language saved by a window of the user's: messages in the default language, Japanese.
export XDG_CONFIG_HOME=$work/config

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

# At a terminal (script gives the program one), one line says what to type and how to end, in
# the run's language; from a file or a pipe nothing is said.
for command in calc turns; do
  printf '20,1,20\n' >"$work/typed"
  option=--turns; [ "$command" = turns ] && option=--inductance
  for language in ja en; do
    if [ "$language" = ja ]; then
      said="^aircoil $command: 端末から.*を一行に一つずつ読みます（.*）。Ctrl+D で入力を終えます。--coil-diameter、--wire-diameter、$option で指定することもできます。"
      once='端末から'
      arguments=$command
    else
      said="^aircoil $command: reading .* from the terminal, one per line: .*Ctrl+D, or give --coil-diameter, --wire-diameter and $option\."
      once='from the terminal'
      arguments="$command --lang=en"
    fi
    timeout 20 script -qec "'$program' $arguments" /dev/null <"$work/typed" >"$work/screen" 2>&1 \
      || fail "$command at a terminal: script ended with $?"
    grep -q "$said" "$work/screen" \
      || fail "$command at a terminal ($language): $(cat -A "$work/screen")"
    [ "$(grep -c "$once" "$work/screen")" -eq 1 ] || fail "$command ($language): said more than once"
  done
  printf '20,1,20\n' | "$program" "$command" 2>"$work/err" >/dev/null
  [ ! -s "$work/err" ] || fail "$command from a pipe said: $(cat "$work/err")"
done
echo "at a terminal: one line on what to type and how to end, in each language; from a pipe: nothing"
