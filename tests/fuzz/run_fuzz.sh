#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on a scratch copy of its checked-in corpus, so that
# new inputs and findings do not land in the source tree. Fails on any finding.
# Usage: run_fuzz.sh <target> <corpus-dir> <dict> <seconds>
set -euo pipefail
target=$1 corpus=$2 dict=$3 seconds=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$corpus" "$work/corpus"
cd "$work"
set +e
"$target" -dict="$dict" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work/corpus" >"$work/log" 2>&1
status=$?
set -e
grep -E "^stat::number_of_executed_units|^Done " "$work/log" | sed "s|^|$(basename "$target"): |" || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$work/log"
  exit 1
fi
