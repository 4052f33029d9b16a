#!/usr/bin/env bash
# The differential run of the WebAssembly core against the native one at length: 100,000
# random inputs per comparison by default (the test command runs a sample of 10,000). The same
# count draws the same inputs, so a difference found here replays.
#   web/tests/differential.sh [count]
set -euo pipefail
cd "$(dirname "$0")/../.."
web/build.sh build-web
web/node_modules.sh
cd web
AIRCOIL_DIFFERENTIAL_COUNT=${1:-100000} node --test --test-reporter=spec tests/differential.test.js
