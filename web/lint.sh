#!/usr/bin/env bash
# Lints the page's JavaScript, its server, its tests and the build's helper scripts with ESLint
# (web/eslint.config.js) and TypeScript's checker (tsc --checkJs: web/tsconfig.json for the
# page, the server and the tests, web/tsconfig.sw.json for the service worker), and checks that
# their modules import one another without a circle (tools/import_circles.mjs). Exits non-zero
# on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh nodejs g++ cmake ninja-build libfmt-dev libfast-float-dev
web/node_modules.sh

# The page imports the interface numbers and the layout table the build writes
# (core_interface.js, layout.js) and names the types of the core's answers written beside them
# (answers.js); the checker finds them through tsconfig.json's rootDirs in build-web-lint/,
# written here by the same generators (tools/) in a small build of the core alone.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-web-lint -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAIRCOIL_WINDOW=OFF \
  -DAIRCOIL_TESTS=OFF -DAIRCOIL_WEB=OFF "${launcher[@]}" >/dev/null
cmake --build build-web-lint --target aircoil_interface_js aircoil_layout_json >/dev/null
build-web-lint/tools/aircoil_interface_js build-web-lint/core_interface.js
build-web-lint/tools/aircoil_layout_json --module build-web-lint/layout.js
build-web-lint/tools/aircoil_layout_json --answer-types build-web-lint/answers.js

cd web
status=0
node_modules/.bin/eslint --max-warnings 0 . || status=1
node_modules/.bin/tsc -p tsconfig.json || status=1
node_modules/.bin/tsc -p tsconfig.sw.json || status=1
node tools/import_circles.mjs . || status=1
exit "$status"
