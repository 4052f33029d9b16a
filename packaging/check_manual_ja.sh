#!/usr/bin/env bash
# The Japanese manual page renders at 80 columns on a UTF-8 terminal without a single warning
# from man or groff, and documents every option and exit status the program's help names.
# Usage: check_manual_ja.sh <aircoil.ja.1> <path-to-aircoil>
set -euo pipefail
page=$(realpath "$1") program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
warnings=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "$warnings"
text=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 MANWIDTH=80 man -l "$page")
for needed in ゼロ以上再入力 "Enter numbers above zero" 終了ステータス aircoil.conf English 日本語; do
  grep -qF -- "$needed" <<<"$text" || fail "the page lacks '$needed'"
done
for option in $("$program" --help --lang=ja | grep -oE -- '--[a-z-]+' | sort -u); do
  grep -qF -- "$option" <<<"$text" || fail "the page lacks $option"
done
for status in 0 1 2 64 70 74; do
  grep -qE "^ +$status( |$)" <<<"$text" || fail "the page lacks exit status $status"
done
echo "Japanese manual page renders without warnings and names every option and exit status"
