#!/usr/bin/env bash
# Lints the page's JavaScript, its server, its tests and the build's helper scripts with ESLint
# (web/eslint.config.js) and TypeScript's checker (tsc --checkJs: web/tsconfig.json for the
# page, the server and the tests, web/tsconfig.sw.json for the service worker), and checks that
# their modules import one another without a circle (tools/import_circles.mjs). Exits non-zero
# on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh nodejs g++
web/node_modules.sh

# The page imports the interface numbers and the layout table the build writes
# (core_interface.js, layout.js); the checker finds them through tsconfig.json's rootDirs in
# build-web-lint/, written here the same way.
mkdir -p build-web-lint
g++ -std=c++20 -Iweb/core web/tools/interface_js.cpp -o build-web-lint/interface_js
build-web-lint/interface_js build-web-lint/core_interface.js
g++ -std=c++20 -Isrc src/layout/layout_json.cpp -o build-web-lint/layout_json
build-web-lint/layout_json --module build-web-lint/layout.js

cd web
status=0
node_modules/.bin/eslint --max-warnings 0 . || status=1
node_modules/.bin/tsc -p tsconfig.json || status=1
node_modules/.bin/tsc -p tsconfig.sw.json || status=1
node tools/import_circles.mjs . || status=1
exit "$status"
