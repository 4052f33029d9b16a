# Sourced by the end-to-end scripts once `program` is set. Runs the calling script again inside
# a private Xvfb server, then starts the program there and waits for its window. Gives the
# caller: $pid, $window, fail MESSAGE, pause SECONDS, click_at X Y [BUTTON] (window-relative
# pixels), control_centre NAME (a control's centre, from the layout table the build writes,
# named by AIRCOIL_LAYOUT_JSON) and at_exit COMMAND [ARGUMENTS]: scripts add their own
# clean-up with it instead of replacing the session's trap; every command runs at exit, the
# latest first, with its arguments as they were when it was added.
# AIRCOIL_E2E_SLOW stretches every pause, for a program slowed down by valgrind.

# shellcheck shell=bash disable=SC2154  # program is set by the script that sources this one
if [ -z "${AIRCOIL_E2E_INNER:-}" ]; then
  export AIRCOIL_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$program"
fi

# shellcheck source=../../scripts/control_centres.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/control_centres.sh"
control_centre Text1 >/dev/null || exit 1

exit_commands=()
at_exit() { exit_commands=("$(printf '%q ' "$@")" "${exit_commands[@]}"); }
run_exit_commands() {
  local command
  for command in "${exit_commands[@]}"; do eval "$command" 2>/dev/null || true; done
}
trap run_exit_commands EXIT

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
at_exit rm -rf "$XDG_RUNTIME_DIR"
# An empty settings folder: a language saved on this machine must not change the window.
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
fail() { echo "FAIL: $*" >&2; exit 1; }
slow=${AIRCOIL_E2E_SLOW:-1}
pause() { sleep "$(awk -v s="$1" -v k="$slow" 'BEGIN { print s * k }')"; }
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; pause 0.15; }

"$program" & pid=$!
at_exit kill "$pid"
window=$(timeout $((20 * slow)) xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
xdotool windowfocus --sync "$window"
pause 0.3
