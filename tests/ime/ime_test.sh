#!/usr/bin/env bash
# Japanese input through a real input method: ibus with the Mozc engine in hiragana mode.
# Typing 2 0 composes ２０; Enter commits it into the box and must run no command; 計算 then
# reads the full-width digits as 20. A composition still open when 計算 is clicked is
# committed as it stands (the click moves the focus, which ends the composition) and counted.
#
# mozc_server refuses to run as root, and every key would then fall through unconverted, so
# the program, the X server, D-Bus and the input method run as an unprivileged user (created
# when missing, if we are root) with a fresh home directory per run. The controls are clicked
# at their centres in the layout table the build writes (AIRCOIL_LAYOUT_JSON).
# Usage: ime_test.sh <path-to-aircoil>
set -euo pipefail
program=$(realpath "$1")
user=aircoil-ime

if [ -z "${AIRCOIL_IME_INNER:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  cp "$program" "$home/aircoil"
  # The window part the program loads from beside itself.
  cp "$(dirname "$program")/aircoil-window.so" "$home/"
  cp "$0" "$home/ime_test.sh"
  cp "$(dirname "$(realpath "$0")")/../../scripts/control_centres.sh" "$home/"
  cp "${AIRCOIL_LAYOUT_JSON:?set AIRCOIL_LAYOUT_JSON to the layout.json of a build}" "$home/layout.json"
  run_as=()
  if [ "$(id -u)" -eq 0 ]; then
    id "$user" >/dev/null 2>&1 || useradd --system --user-group --no-create-home \
      --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    chown -R "$user:" "$home"
    run_as=(runuser -u "$user" --)
  fi
  chmod 755 "$home"
  status=0
  "${run_as[@]}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" AIRCOIL_IME_INNER=1 \
    AIRCOIL_LAYOUT_JSON="$home/layout.json" \
    timeout -k 5 115 xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    dbus-run-session -- "$home/ime_test.sh" "$home/aircoil" || status=$?
  exit $status
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -ne 0 ] || fail "running as root: mozc_server would refuse to start"
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$HOME/run
mkdir -p "$XDG_CONFIG_HOME/mozc" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Mozc starts in hiragana mode rather than direct input.
cat >"$XDG_CONFIG_HOME/mozc/ibus_config.textproto" <<'CONFIG'
engines {
  name: "mozc-jp"
  longname: "Mozc"
  layout: "default"
  layout_variant: ""
  layout_option: ""
  rank: 80
}
active_on_launch: True
CONFIG

pids=()
stop_mozc() {  # the conversion server detaches from the engine; find ours by its home
  local pid
  for pid in $(pgrep -u "$(id -u)" -x mozc_server || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "HOME=$HOME"; then
      kill "$pid" 2>/dev/null || true
    fi
  done
}
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_mozc
}
trap cleanup EXIT

ibus-daemon --panel=disable --emoji-extension=disable --config=disable --cache=none --replace \
  >"$HOME/ibus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  ibus list-engine 2>/dev/null | grep -q mozc-jp && break
  sleep 0.1
done
ibus engine mozc-jp || true  # exits 1 even when it switched; what counts is the check below
[ "$(ibus engine)" = mozc-jp ] || fail "ibus did not switch to Mozc (engine: $(ibus engine))"

export QT_IM_MODULE=ibus QT_QPA_PLATFORM=xcb
"$1" & program_pid=$!
pids=("$program_pid" "${pids[@]}")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.3

# Window-relative pixel centres of the controls, from the layout table.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.15; }
# shellcheck source=../../scripts/control_centres.sh
source "$(dirname "$0")/control_centres.sh"
for name in Text1 Text2 Text3 Text4 Text5 Command1 Command2; do
  control_centre "$name" >/dev/null || fail "no centre for $name"
done
read -r -a text1 <<<"$(control_centre Text1)"
read -r -a text2 <<<"$(control_centre Text2)"
read -r -a text3 <<<"$(control_centre Text3)"
read -r -a text4 <<<"$(control_centre Text4)"
read -r -a text5 <<<"$(control_centre Text5)"
read -r -a command1 <<<"$(control_centre Command1)"
read -r -a command2 <<<"$(control_centre Command2)"

read_box() {  # select all in a box, copy, print the clipboard
  click_at "$1" "$2"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard 2>/dev/null || true
}
expect_box() {  # name x y expected: a slow machine may need a few tries
  local seen=""
  for _ in 1 2 3 4 5; do
    seen=$(read_box "$2" "$3")
    [ "$seen" = "$4" ] && return 0
    sleep 0.4
  done
  fail "$1 shows '$seen', expected '$4'"
}
no_warning() {  # what: no warning box may come
  if timeout 1.5 xdotool search --sync --onlyvisible --name '^aircoil$' >/dev/null 2>&1; then
    fail "a warning box came after $1"
  fi
}
compose() { xdotool type --delay 60 "$1"; sleep 0.3; }
commit() { xdotool key Return; sleep 0.3; }

# Focus starts in Text1 (coil diameter). 2 0 composes ２０, Enter commits it. Were Enter to
# reach the window as a command, 計算 would refuse the empty boxes with warnings.
compose 20; commit
no_warning "Enter committed a composition in Text1"
# Tab: Text2 (wire); Tab Tab: Text4 (turns).
xdotool key Tab; compose 1; commit
xdotool key Tab Tab; compose 20; commit
no_warning "Enter committed a composition in Text4"
# With all three boxes filled, a calculation run by Enter would have filled Text5.
expect_box Text5 "${text5[@]}" ""
expect_box Text1 "${text1[@]}" "２０"
expect_box Text2 "${text2[@]}" "１"
expect_box Text4 "${text4[@]}" "２０"
echo "composed and committed: Text1=２０ Text2=１ Text4=２０, Enter ran no command"

click_at "${command1[@]}"
expect_box Text5 "${text5[@]}" "13.2075"
expect_box Text3 "${text3[@]}" "20."
echo "計算 on full-width input: Text5=13.2075 Text3=20."

# A composition left open: 5 composes ５ over the selected ２０ in Text4; 計算 is clicked
# before Enter. The click commits ５ and the calculation uses 5 turns.
click_at "${text4[@]}"
xdotool key --clearmodifiers ctrl+a
compose 5
click_at "${command1[@]}"
no_warning "計算 with an open composition"
expect_box Text5 "${text5[@]}" ".0803"
expect_box Text3 "${text3[@]}" "5."
expect_box Text4 "${text4[@]}" "５"
echo "計算 with ５ still composing: committed, Text5=.0803 Text3=5."

click_at "${command2[@]}"
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after 終わり"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "ended with status 0"
