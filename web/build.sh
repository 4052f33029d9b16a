#!/usr/bin/env bash
# Builds the web page into <out>/site: the core compiled to WebAssembly with Debian's em++,
# index.html generated from the window's layout table by a small native program, the page's
# script, style sheet, manifest and icon, and a service worker whose cache name is a hash of
# every other file.
#   web/build.sh [out]      (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}
site=$out/site
mkdir -p "$out/include" "$site"

# fast_float and fmt from Debian, without the rest of /usr/include (its glibc headers are not
# the WebAssembly C library's).
ln -sfn /usr/include/fast_float "$out/include/fast_float"
ln -sfn /usr/include/fmt "$out/include/fmt"

core_sources=(src/model/coil_model.cpp src/text/utf8.cpp src/text/read_number.cpp
              src/text/format_number.cpp src/commands/calculate_command.cpp
              src/commands/search_command.cpp src/commands/search_table.cpp web/core_api.cpp)
exports=_aircoil_input,_aircoil_output,_aircoil_output_size,_aircoil_calculate,_aircoil_search_start
exports+=,_aircoil_search_next,_aircoil_search_status,_aircoil_read_number,_aircoil_format_number
exports+=,_aircoil_search_row_tsv,_aircoil_search_tsv_header

newer_than() {  # true when any later argument is newer than the first, or the first is missing
  local target=$1; shift
  [ -e "$target" ] || return 0
  [ -n "$(find "$@" -newer "$target" -print -quit)" ]
}

# em++'s optimiser needs Debian's node-acorn, which Node finds only through NODE_PATH.
# web/log_fma.cpp gives the module the desktop's logarithm (see there).
if newer_than "$site/aircoil.wasm" "${core_sources[@]}" src/commands src/text src/model web/core_api.h \
     web/log_fma.cpp web/build.sh; then
  echo "em++: aircoil.wasm" >&2
  musl_math=/usr/share/emscripten/system/lib/libc/musl/src/math
  NODE_PATH=/usr/share/nodejs emcc -c -Oz -flto -Dhidden= -I"$musl_math" "$musl_math/log_data.c" \
    -o "$out/log_data.o"
  NODE_PATH=/usr/share/nodejs em++ -std=c++20 -Oz -flto -ffp-contract=off -Isrc -isystem "$out/include" \
    -DFMT_HEADER_ONLY -DFMT_STATIC_THOUSANDS_SEPARATOR=1 "${core_sources[@]}" web/log_fma.cpp "$out/log_data.o" \
    --no-entry -sSTANDALONE_WASM -sALLOW_MEMORY_GROWTH -sEXPORTED_FUNCTIONS="$exports" \
    -o "$site/aircoil.wasm"
fi

# Native helpers: the page generator and the differential driver (the same core and exports).
strict=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wsign-conversion -Isrc)
if newer_than "$out/page_gen" web/page_gen.cpp src/layout; then
  g++ "${strict[@]}" web/page_gen.cpp -o "$out/page_gen"
fi
if newer_than "$out/core_driver" "${core_sources[@]}" src web/core_driver.cpp web/core_api.h; then
  g++ "${strict[@]}" -DFMT_HEADER_ONLY "${core_sources[@]}" src/cli/run_commands.cpp web/core_driver.cpp \
    -o "$out/core_driver"
fi

"$out/page_gen" web/page/index.html "$site/index.html"
cp web/page/aircoil.js web/page/aircoil.css web/page/manifest.webmanifest "$site/"
cp web/page/address.js web/page/copy.js "$site/"
cp packaging/org.aircoil.aircoil.svg "$site/icon.svg"

# The service worker: one cache per version, named by a hash of every file it keeps.
files=(index.html aircoil.js aircoil.css aircoil.wasm manifest.webmanifest icon.svg)
files+=(address.js copy.js)
version=$(cd "$site" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/${list%, }/" web/page/sw.js > "$site/sw.js"
echo "built $site (version $version)" >&2
