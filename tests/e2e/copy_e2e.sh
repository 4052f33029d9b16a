#!/usr/bin/env bash
# End to end: in a private Xvfb server, a search in the real window, then コピー from the
# right-click menu on the print area; the X clipboard then offers the table as text and as
# text/tab-separated-values, byte for byte what `aircoil search` and `aircoil search --tsv`
# write for the same boxes.
# Usage: copy_e2e.sh <path-to-aircoil>
set -euo pipefail
program=$(realpath "$1")

# shellcheck source=window_session.sh
source "$(dirname "$(realpath "$0")")/window_session.sh"
work=$(mktemp -d)
at_exit rm -rf "$work"
read -r -a text8 <<<"$(control_centre Text8)"
read -r -a command4 <<<"$(control_centre Command4)"
read -r -a command2 <<<"$(control_centre Command2)"

# Focus starts in Text1 (coil diameter); Tab goes to Text2 (wire), Text3, Text4 (turns).
xdotool type --delay 30 "20"
xdotool key Tab; xdotool type --delay 30 "1"
xdotool key Tab Tab; xdotool type --delay 30 "5"
click_at "${text8[@]}"
xdotool type --delay 30 "8"
click_at "${command4[@]}"

"$program" search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8 >"$work/expected.txt"
"$program" search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8 --tsv >"$work/expected.tsv"

# Right-click the background left of the controls, then the menu's one item, コピー.
copied=no
for _ in 1 2 3 4 5; do
  click_at 40 200 3
  xdotool key Down Return
  pause 0.3
  if xclip -selection clipboard -t text/tab-separated-values -o >"$work/copied.tsv" 2>/dev/null \
     && cmp -s "$work/copied.tsv" "$work/expected.tsv"; then
    copied=yes
    break
  fi
  pause 0.5
done
[ "$copied" = yes ] || fail "the clipboard's TSV is not the command line's: $(cat "$work/copied.tsv" 2>/dev/null)"
xclip -selection clipboard -t UTF8_STRING -o >"$work/copied.txt"
cmp "$work/copied.txt" "$work/expected.txt" || fail "the clipboard's text is not the command line's"
echo "コピー: $(($(wc -l <"$work/copied.txt"))) rows as text and as text/tab-separated-values"

click_at "${command2[@]}"
timeout $((10 * slow)) tail --pid="$pid" -f /dev/null || fail "the program did not end after 終わり"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
