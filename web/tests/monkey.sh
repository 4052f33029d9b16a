#!/usr/bin/env bash
# The page's long monkey run in headless Chromium (web/tests/monkey.js): 10,000 seeded actions
# by default; web/test.sh runs a short one. The same seed replays the same actions.
#   web/tests/monkey.sh [seed] [actions]
set -euo pipefail
cd "$(dirname "$0")/../.."
web/build.sh build-web
if ! cmp -s web/package-lock.json web/node_modules/.aircoil-lock 2>/dev/null; then
  (cd web && npm ci --no-audit --no-fund && cp package-lock.json node_modules/.aircoil-lock)
fi
cd web
AIRCOIL_MONKEY_SEED=${1:-14} AIRCOIL_MONKEY_ACTIONS=${2:-10000} node --test --test-reporter=spec tests/monkey.test.js
