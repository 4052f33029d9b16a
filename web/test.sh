#!/usr/bin/env bash
# Builds the web page and runs its tests in Debian's headless Chromium (web/tests/): the case
# tables typed into the page, pixel probes, keys and warnings, narrow screens, offline use and
# installing, the content security policy, compression, a core that fails to load, axe-core and
# one Lighthouse run (scripts/audit-web runs the audits at length), the address that carries the
# coil, コピー, a short monkey run (web/tests/monkey.sh runs the long one), and the differential run of
# the WebAssembly core against the native one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"

web/build.sh build-web
web/node_modules.sh
cd web
node --test tests/
