# Sourced by the end-to-end scripts once `program` is set. Runs the calling script again inside
# a private Xvfb server, then starts the program there and waits for its window. Gives the
# caller: $pid, $window, fail MESSAGE, pause SECONDS, click_at X Y [BUTTON] (window-relative
# pixels) and control_centre NAME (a control's centre, from the layout table).
# AIRCOIL_E2E_SLOW stretches every pause, for a program slowed down by valgrind.

if [ -z "${AIRCOIL_E2E_INNER:-}" ]; then
  export AIRCOIL_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$program"
fi

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/control_centres.sh"

export XDG_RUNTIME_DIR=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }
slow=${AIRCOIL_E2E_SLOW:-1}
pause() { sleep "$(awk -v s="$1" -v k="$slow" 'BEGIN { print s * k }')"; }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; pause 0.15; }

"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
window=$(timeout $((20 * slow)) xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
xdotool windowfocus --sync "$window"
pause 0.3
