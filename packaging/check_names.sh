#!/usr/bin/env bash
# The desktop entry and the AppStream data name and describe the program in the words of the
# layout table (layout.json): English by default, Japanese as the translation.
# Usage: check_names.sh <layout.json> <desktop entry> <metainfo.xml>
set -euo pipefail
table=$1 desktop=$2 metainfo=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
word() { jq -er ".texts.$1.product.$2" "$table"; }
has_line() {  # file, exact line (leading blanks ignored)
  grep -qxF -- "$2" <(sed 's/^[[:space:]]*//' "$1") || fail "$(basename "$1") lacks: $2"
}
has_line "$desktop" "GenericName=$(word en name)"
has_line "$desktop" "GenericName[ja]=$(word ja name)"
has_line "$desktop" "Name[ja]=$(word ja name)"
has_line "$desktop" "Comment=$(word en summary)"
has_line "$desktop" "Comment[ja]=$(word ja summary)"
has_line "$metainfo" "<name xml:lang=\"ja\">$(word ja name)</name>"
has_line "$metainfo" "<summary>$(word en summary)</summary>"
has_line "$metainfo" "<summary xml:lang=\"ja\">$(word ja summary)</summary>"
echo "desktop entry and AppStream data agree with the layout table"
