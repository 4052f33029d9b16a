#!/usr/bin/env bash
# The manual page renders at 80 columns without a single warning from man or groff, both on a
# UTF-8 terminal (the Japanese texts shown) and in the plain C locale (described instead), and
# it documents every option the program's help names.
# Usage: check_manual.sh <aircoil.1> <path-to-aircoil>
set -euo pipefail
page=$(realpath "$1") program=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for locale in C.UTF-8 C; do
  warnings=$(env -i PATH=/usr/bin:/bin LANG=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "LANG=$locale: $warnings"
done
text=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 MANWIDTH=80 man -l "$page")
for needed in ゼロ以上再入力 コピー "EXIT STATUS" EXAMPLES "aircoil calc" "aircoil search" \
  "aircoil calc [--tsv] < coils"; do
  grep -qF -- "$needed" <<<"$text" || fail "the page lacks '$needed'"
done
for option in $("$program" --help | grep -oE -- '--[a-z-]+' | sort -u); do
  grep -qF -- "$option" <<<"$text" || fail "the page lacks $option"
done
for status in 0 1 2 64 74; do
  grep -qE "^ +$status +" <<<"$text" || fail "the page lacks exit status $status"
done
echo "manual page renders without warnings and names every option and exit status"
