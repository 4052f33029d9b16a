#!/usr/bin/env bash
# The real program on Wayland: a headless weston on its own socket, the program with Qt's
# native Wayland platform (no X fallback), the compositor's own record that the window was
# titled "Form1", and the compositor's screenshot probed like the window tests' grabs.
# Usage: wayland_test.sh <path-to-aircoil> <path-to-screenshot_probe> <scale>
set -euo pipefail
program=$(realpath "$1")
probe=$(realpath "$2")
scale=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap cleanup EXIT
cd "$runtime"

export XDG_RUNTIME_DIR=$runtime
# An empty settings folder: a language saved on this machine must not change the window.
export XDG_CONFIG_HOME=$runtime/config
socket=aircoil-wayland-$$
# No fades or zooms: a screenshot shows the window's own colours.
cat >weston.ini <<'INI'
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
# Room for the window at the scale with the toolkit's frame around it.
timeout -k 5 55 weston --backend=headless-backend.so --use-pixman --debug --config="$runtime/weston.ini" \
  --socket="$socket" \
  --width=$((1280 * scale)) --height=$((800 * scale)) --idle-time=0 \
  --log="$runtime/weston.log" --logger-scopes=log,proto >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || fail "weston did not open its socket"

env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR="$scale" \
  timeout -k 5 50 "$program" &
program_pid=$!
pids=("$program_pid" "${pids[@]}")

# The compositor's protocol log: the program's top-level window asks for the title Form1.
for _ in $(seq 100); do
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Form1")' "$runtime/weston.log" 2>/dev/null && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended on Wayland"
  sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*\.set_title("Form1")' "$runtime/weston.log" ||
  fail "no xdg_toplevel titled Form1 in the compositor's log"
echo "xdg_toplevel titled Form1"

# The window is mapped once its drawing shows on the output; a first screenshot may come
# before the first frame.
result=2
for _ in $(seq 20); do
  rm -f wayland-screenshot-*.png
  timeout 10 env WAYLAND_DISPLAY="$socket" weston-screenshooter >/dev/null 2>&1 ||
    fail "weston-screenshooter failed"
  shot=$(find . -maxdepth 1 -name 'wayland-screenshot-*.png' -print -quit)
  [ -n "$shot" ] || fail "weston-screenshooter wrote no file"
  result=0
  "$probe" "$shot" "$scale" >probe.txt || result=$?
  [ "$result" -ne 2 ] && break
  sleep 0.3
done
cat probe.txt
# AIRCOIL_WAYLAND_SHOTS=<folder> keeps the last screenshot for a look.
[ -z "${AIRCOIL_WAYLAND_SHOTS:-}" ] || cp "$shot" "$AIRCOIL_WAYLAND_SHOTS/wayland-${scale}x.png"
[ "$result" -eq 0 ] || fail "the window on Wayland at scale $scale does not look as drawn"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on Wayland"
echo "mapped and drawn on Wayland at scale $scale"
