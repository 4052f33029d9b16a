#!/usr/bin/env bash
# Throughput of `aircoil wound` reading coils from standard input, against the same floor as
# calc (bench/batch_list.sh says how).
# Usage: bench/batch_wound.sh [lines (200000)] [rounds (10)]
set -euo pipefail
exec "$(dirname "$0")/batch_list.sh" wound "${1:-200000}" "${2:-10}"
