#!/usr/bin/env bash
# `aircoil search` streams: a reader that closes the pipe ends even an endless search at once,
# quietly and with status 0; a full disk is reported (the part `behaviour`); memory does not
# grow with the rows (the part `memory`, a figure the sanitizer build leaves out).
# Usage: stream_test.sh <path-to-aircoil> behaviour|memory
set -uo pipefail
program=$1 part=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No language saved by a window of the user's: messages in the default language, Japanese.
export XDG_CONFIG_HOME=$work/config
coil=(--coil-diameter 20 --wire-diameter 1 --turns 5)
# Freed memory kept in AddressSanitizer's quarantine would look like growth.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}quarantine_size_mb=0"

behaviour() {
  # Into head, with SIGPIPE as the shell leaves it and with SIGPIPE ignored by the parent.
  for mode in default ignored; do
    for format in text tsv; do
      extra=(); [ "$format" = tsv ] && extra=(--tsv)
      if [ "$mode" = ignored ]; then trap '' PIPE; fi
      timeout 60 "$program" search "${coil[@]}" --steps 1e300 "${extra[@]}" 2>"$work/err" \
        | head -n 3 >"$work/out"
      statuses=("${PIPESTATUS[@]}")
      trap - PIPE
      [ "${statuses[0]}" -eq 0 ] || fail "$mode/$format: search | head ended with status ${statuses[0]}"
      [ "$(wc -l <"$work/out")" -eq 3 ] || fail "$mode/$format: head got $(wc -l <"$work/out") lines"
      [ ! -s "$work/err" ] || fail "$mode/$format: wrote to standard error: $(cat "$work/err")"
    done
  done
  [ "$(head -n 1 "$work/out")" = $'turns\trational_uH\tlogarithmic_uH' ] || fail "tsv header"
  echo "search 1e300 steps | head -3: three lines, status 0, nothing on standard error"

  # A write that fails for another reason is reported once, with status 74.
  "$program" search "${coil[@]}" --steps 1e300 >/dev/full 2>"$work/err"
  status=$?
  [ "$status" -eq 74 ] || fail "/dev/full: status $status"
  [ "$(cat "$work/err")" = "aircoil: 出力を書き込めません: No space left on device" ] \
    || fail "/dev/full: $(cat "$work/err")"
  echo "search >/dev/full: status 74 and one line"
}

memory() {
  # Ten times the rows, the same peak memory (kB, within a megabyte).
  peak() {
    /usr/bin/time -f %M -o "$work/rss" "$program" search "${coil[@]}" --steps "$1" >/dev/null \
      || fail "search of $1 steps failed"
    cat "$work/rss"
  }
  small=$(peak 20000)
  large=$(peak 200000)
  echo "peak RSS: 20000 rows ${small} kB, 200000 rows ${large} kB"
  [ "$large" -le $((small + 1024)) ] || fail "memory grows with the rows: $small kB -> $large kB"
}

case $part in
  behaviour | memory) "$part" ;;
  *) fail "part: behaviour or memory, not '$part'" ;;
esac
