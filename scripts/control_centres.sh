# shellcheck shell=bash
# Sourced by the scripts that click the real window (tests/e2e, tests/ime,
# docs/take_screenshot.sh). control_centre NAME prints the window-relative pixel centre "x y" of
# a control, from the layout table the build writes (<build>/layout.json, named by
# AIRCOIL_LAYOUT_JSON): (2 × left + width) / (2 × twips per pixel) and the same for top and
# height, in twips, rounded down. Fails if the control is not in the table.

control_centre() {
  local table=${AIRCOIL_LAYOUT_JSON:?set AIRCOIL_LAYOUT_JSON to the layout.json of a build}
  local centre
  centre=$(jq -er --arg name "$1" '
    .twipsPerPixel as $t
    | .controls[] | select(.name == $name) | .twips
    | "\((2 * .left + .width) / (2 * $t) | floor) \((2 * .top + .height) / (2 * $t) | floor)"
  ' "$table") || {
    echo "control_centre: no control $1 in $table" >&2
    return 1
  }
  echo "$centre"
}
