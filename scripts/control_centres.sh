# Sourced by the scripts that click the real window (tests/e2e, docs/take_screenshot.sh).
# control_centre NAME prints the window-relative pixel centre "x y" of a control, computed from
# its twip rectangle in the layout table (src/layout/layout.h): (left + width / 2) / 15 and
# (top + height / 2) / 15, rounded down. Fails if the control is not in the table.
aircoil_layout_table="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src/layout/layout.h"

control_centre() {
  local rect
  rect=$(grep -oE "\{\"$1\", [^{]*\{ *[0-9]+, *[0-9]+, *[0-9]+, *[0-9]+ *\}" "$aircoil_layout_table" |
         grep -oE "\{ *[0-9]+, *[0-9]+, *[0-9]+, *[0-9]+ *\}$" | tr -d '{} ' | head -n 1)
  if [ -z "$rect" ]; then
    echo "control_centre: no control $1 in $aircoil_layout_table" >&2
    return 1
  fi
  local left top width height
  IFS=, read -r left top width height <<<"$rect"
  echo "$(( (2 * left + width) / 30 )) $(( (2 * top + height) / 30 ))"
}
