#!/usr/bin/env bash
# `aircoil calc` reading coils from standard input streams: a reader that closes the pipe
# ends even endless input at once, quietly and with status 0; a full disk is reported (the part
# `behaviour`); memory does not grow with the number of lines, nor with one endless line (the
# part `memory`, a figure the sanitizer build leaves out).
# Usage: batch_stream_test.sh <path-to-aircoil> behaviour|memory
set -uo pipefail
program=$1 part=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No language saved by a window of the user's: messages in the default language, Japanese.
export XDG_CONFIG_HOME=$work/config
# Freed memory kept in AddressSanitizer's quarantine would look like growth.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}quarantine_size_mb=0"

behaviour() {
  # Endless input into head, with SIGPIPE as the shell leaves it and with SIGPIPE ignored.
  for mode in default ignored; do
    for format in text tsv; do
      extra=(); [ "$format" = tsv ] && extra=(--tsv)
      if [ "$mode" = ignored ]; then trap '' PIPE; fi
      yes '20,1,20' 2>/dev/null | timeout 60 "$program" calc "${extra[@]}" 2>"$work/err" | head -n 3 >"$work/out"
      statuses=("${PIPESTATUS[@]}")
      trap - PIPE
      [ "${statuses[1]}" -eq 0 ] || fail "$mode/$format: calc | head ended with status ${statuses[1]}"
      [ "$(wc -l <"$work/out")" -eq 3 ] || fail "$mode/$format: head got $(wc -l <"$work/out") lines"
      [ ! -s "$work/err" ] || fail "$mode/$format: wrote to standard error: $(cat "$work/err")"
    done
  done
  [ "$(head -n 1 "$work/out")" = $'20\t13.207520636599641' ] || fail "tsv line: $(head -n 1 "$work/out")"
  echo "yes | calc | head -3: three lines, status 0, nothing on standard error"

  # A write that fails for another reason is reported once, with status 74.
  yes 20,1,20 2>/dev/null | head -n 200000 | "$program" calc >/dev/full 2>"$work/err"
  status=${PIPESTATUS[2]}
  [ "$status" -eq 74 ] || fail "/dev/full: status $status"
  [ "$(cat "$work/err")" = "aircoil: 出力を書き込めません: No space left on device" ] \
    || fail "/dev/full: $(cat "$work/err")"
  echo "calc >/dev/full: status 74 and one line"
}

memory() {
  # Ten times the lines, or one line of 32 MB, the same peak memory (kB, within a megabyte).
  peak() {  # <lines> <bytes of one more line without a line feed>
    { yes 20,0.5,10 2>/dev/null | head -n "$1"; head -c "$2" /dev/zero | tr '\0' 7; } >"$work/in"
    /usr/bin/time -f %M -o "$work/rss" "$program" calc <"$work/in" >/dev/null 2>"$work/err"
    tail -n 1 "$work/rss"
  }
  small=$(peak 100000 0)
  large=$(peak 1000000 0)
  long=$(peak 1000 33554432)
  [ "$(cat "$work/err")" = "1001 行目: 65536 バイトを超えています" ] || fail "long line: $(cat "$work/err")"
  echo "peak RSS: 100000 lines ${small} kB, 1000000 lines ${large} kB, a 32 MB line ${long} kB"
  [ "$large" -le $((small + 1024)) ] || fail "memory grows with the lines: $small kB -> $large kB"
  [ "$long" -le $((small + 1024)) ] || fail "memory grows with a line: $small kB -> $long kB"
}

case $part in
  behaviour | memory) "$part" ;;
  *) fail "part: behaviour or memory, not '$part'" ;;
esac
