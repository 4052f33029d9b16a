# fmt and fast_float for the WebAssembly build: Debian's headers, seen through a folder that
# holds only them, since the rest of /usr/include (the desktop C library's headers) must not
# shadow the WebAssembly C library's. Included by the top-level CMakeLists.txt in its place of
# find_package(fmt) when building with emscripten's toolchain.
set(AIRCOIL_WASM_INCLUDE ${PROJECT_BINARY_DIR}/wasm-include)
file(MAKE_DIRECTORY ${AIRCOIL_WASM_INCLUDE})
foreach(library fmt fast_float)
  find_path(AIRCOIL_${library}_HEADERS ${library} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH
            REQUIRED)
  file(CREATE_LINK ${AIRCOIL_${library}_HEADERS}/${library} ${AIRCOIL_WASM_INCLUDE}/${library} SYMBOLIC)
endforeach()

# The same target name as the desktop's fmt package; formatting without locales. The module is
# built without exceptions (core/wasm.cmake): where fmt would throw a format_error it traps, as
# a throw without a catch does, instead of building the error it would otherwise still make.
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
target_include_directories(fmt::fmt-header-only SYSTEM INTERFACE ${AIRCOIL_WASM_INCLUDE})
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1 FMT_STATIC_THOUSANDS_SEPARATOR=1)
# (An option, not a definition: CMake passes no function-like macro as a definition.)
target_compile_options(fmt::fmt-header-only INTERFACE "-DFMT_THROW(error)=__builtin_trap()")
set(AIRCOIL_FAST_FLOAT_INCLUDE ${AIRCOIL_WASM_INCLUDE})
