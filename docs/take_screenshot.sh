#!/usr/bin/env bash
# Takes docs/screenshot.png from the real program in a private Xvfb server: coil diameter 20,
# wire 1, turns 5, 計算, then a search of 8 steps, as a person would type and click.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${AIRCOIL_SHOT_INNER:-}" ]; then
  source scripts/packages.sh
  scripts/deps.sh "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick jq
  cmake -S . -B build-run -G Ninja -DAIRCOIL_TESTS=OFF >/dev/null
  cmake --build build-run --target aircoil aircoil_layout >/dev/null
  export AIRCOIL_SHOT_INNER=1 AIRCOIL_LAYOUT_JSON=$PWD/build-run/layout.json
  exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0"
fi
# shellcheck source=../scripts/control_centres.sh
source scripts/control_centres.sh
read -r -a command1 <<<"$(control_centre Command1)"
read -r -a command4 <<<"$(control_centre Command4)"
read -r -a text8 <<<"$(control_centre Text8)"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
build-run/src/app/aircoil & pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
xdotool windowfocus --sync "$window"; sleep 0.3
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
xdotool type --delay 30 "20"; xdotool key Tab; xdotool type --delay 30 "1"
xdotool key Tab Tab; xdotool type --delay 30 "5"
click_at "${command1[@]}"    # 計算
click_at "${text8[@]}"; xdotool type --delay 30 "8"
click_at "${command4[@]}"    # サーチ
xdotool mousemove --window "$window" 900 460; sleep 0.3
import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"
