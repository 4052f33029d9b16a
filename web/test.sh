#!/usr/bin/env bash
# Builds the web page and runs its tests in Debian's headless Chromium (web/tests/): the case
# tables typed into the page, pixel probes, keys and warnings, offline use and installing, the
# address that carries the coil, コピー, a short monkey run (web/monkey.sh runs the long one),
# and the differential run of the WebAssembly core against the native one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
command -v npm >/dev/null || scripts/deps.sh npm   # some Node builds bring their own npm

web/build.sh build-web
# playwright-core exactly as locked; fetched again only when the lock file changes.
if ! cmp -s web/package-lock.json web/node_modules/.aircoil-lock 2>/dev/null; then
  (cd web && npm ci --no-audit --no-fund && cp package-lock.json node_modules/.aircoil-lock)
fi
cd web
node --test tests/
