#!/usr/bin/env bash
# Throughput of `aircoil calc` reading coils from standard input, against the from_chars/to_chars
# floor (bench/batch_list.sh says how).
# Usage: bench/batch_calc.sh [lines (1000000)] [rounds (10)]
set -euo pipefail
exec "$(dirname "$0")/batch_list.sh" calc "${1:-1000000}" "${2:-10}"
