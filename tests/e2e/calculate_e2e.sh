#!/usr/bin/env bash
# End to end: starts the real program in a private Xvfb server, types the inputs as a person
# would, clicks 計算, reads the output boxes back through the clipboard, checks the warning
# boxes of a refused input, runs a huge search, and ends the program with 終わり (exit 0).
# In the sanitizer build the same run doubles as the leak check of the real program.
# Usage: calculate_e2e.sh <path-to-aircoil>
set -euo pipefail
program=$(realpath "$1")
# shellcheck source=window_session.sh
source "$(dirname "$(realpath "$0")")/window_session.sh"

# Window-relative pixel centres of the controls, from the layout table.
read -r -a command1 <<<"$(control_centre Command1)"
read -r -a command2 <<<"$(control_centre Command2)"
read -r -a command4 <<<"$(control_centre Command4)"
read -r -a text3 <<<"$(control_centre Text3)"
read -r -a text4 <<<"$(control_centre Text4)"
read -r -a text5 <<<"$(control_centre Text5)"
read -r -a text8 <<<"$(control_centre Text8)"

read_box() {  # select all in a box, copy, print the clipboard
  click_at "$1" "$2"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  pause 0.2
  xclip -o -selection clipboard 2>/dev/null || true
}

# Reads a box until it shows the expected text (a slow machine may need a few tries); prints
# what it saw last.
expect_box() {  # x y expected
  local seen=""
  for _ in 1 2 3 4 5; do
    seen=$(read_box "$1" "$2")
    [ "$seen" = "$3" ] && break
    pause 0.5
  done
  printf '%s' "$seen"
}

# Focus starts in Text1 (coil diameter); Tab goes to Text2 (wire), Text3, Text4 (turns).
xdotool type --delay 30 "20"
xdotool key Tab; xdotool type --delay 30 "1"
xdotool key Tab Tab; xdotool type --delay 30 "20"
click_at "${command1[@]}"

inductance=$(expect_box "${text5[@]}" "13.2075")
length=$(expect_box "${text3[@]}" "20.")
[ "$inductance" = "13.2075" ] || fail "Text5 shows '$inductance', expected 13.2075"
[ "$length" = "20." ] || fail "Text3 shows '$length', expected 20."
echo "calculated: Text5=$inductance Text3=$length"

# Turns 0 is refused: the warning box comes three times, one after the other.
click_at "${text4[@]}"
xdotool key --clearmodifiers ctrl+a; xdotool type "0"
click_at "${command1[@]}"
warnings=0
for _ in 1 2 3 4; do
  box=$(timeout $((5 * slow)) xdotool search --sync --onlyvisible --name '^aircoil$' 2>/dev/null | head -n 1) || break
  [ -n "$box" ] || break
  warnings=$((warnings + 1))
  xdotool windowfocus --sync "$box" key Return
  pause 0.4
done
[ "$warnings" -eq 3 ] || fail "saw $warnings warning boxes, expected 3"
[ "$(read_box "${text5[@]}")" = "13.2075" ] || fail "Text5 changed after a refused input"
echo "refused: $warnings warning boxes"

# A search with a huge step count prints what can be seen and leaves the window answering:
# the next calculation comes at once.
click_at "${text4[@]}"
xdotool key --clearmodifiers ctrl+a; xdotool type "5"
click_at "${text8[@]}"
xdotool type "1e300"
click_at "${command4[@]}"  # サーチ
click_at "${command1[@]}"
inductance=$(expect_box "${text5[@]}" ".0803")
[ "$inductance" = ".0803" ] || fail "after the search Text5 shows '$inductance', expected .0803"
echo "searched 1e300 steps, then calculated: Text5=$inductance"

click_at "${command2[@]}"
status=0
timeout $((10 * slow)) tail --pid="$pid" -f /dev/null || fail "the program did not end after 終わり"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "ended with status 0"
