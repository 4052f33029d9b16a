#!/usr/bin/env bash
# End to end: in a private Xvfb server, a search in the real window, then コピー from the
# right-click menu on the print area; the X clipboard then offers the table as text and as
# text/tab-separated-values, byte for byte what `aircoil search` and `aircoil search --tsv`
# write for the same boxes.
# Usage: copy_e2e.sh <path-to-aircoil>
set -euo pipefail
program=$(realpath "$1")

if [ -z "${AIRCOIL_E2E_INNER:-}" ]; then
  export AIRCOIL_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$program"
fi

export XDG_RUNTIME_DIR=$(mktemp -d)
work=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }
slow=${AIRCOIL_E2E_SLOW:-1}
pause() { sleep "$(awk -v s="$1" -v k="$slow" 'BEGIN { print s * k }')"; }

"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work" "$XDG_RUNTIME_DIR"' EXIT
window=$(timeout $((20 * slow)) xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
xdotool windowfocus --sync "$window"
pause 0.3
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; pause 0.15; }

# Focus starts in Text1 (coil diameter); Tab goes to Text2 (wire), Text3, Text4 (turns).
xdotool type --delay 30 "20"
xdotool key Tab; xdotool type --delay 30 "1"
xdotool key Tab Tab; xdotool type --delay 30 "5"
click_at 500 377  # Text8: steps
xdotool type --delay 30 "8"
click_at 584 376  # サーチ

"$program" search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8 >"$work/expected.txt"
"$program" search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8 --tsv >"$work/expected.tsv"

# Right-click the background left of the controls, then the menu's one item, コピー.
copied=no
for attempt in 1 2 3 4 5; do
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

click_at 740 328  # 終わり
timeout $((10 * slow)) tail --pid=$pid -f /dev/null || fail "the program did not end after 終わり"
status=0
wait $pid || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
