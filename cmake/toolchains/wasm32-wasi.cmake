# WebAssembly with WASI: clang's wasm32-wasi target, Debian's wasi-libc and
# lld, and programs run by node's WASI through wasi-run.mjs. Debian has no
# C++ library for WASI, and the routine and the program need none: C++
# programs link the C library alone.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/..")
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXE_LINKER_FLAGS_INIT -nostdlib++)
if(NOT EXISTS /usr/lib/wasm32-wasi/libc.a)
    message(FATAL_ERROR "wasi-libc not found (Debian: wasi-libc libclang-rt-14-dev-wasm32 lld)")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(DECIMAL_NODE node)
if(NOT DECIMAL_NODE)
    message(FATAL_ERROR "node not found (Debian: nodejs)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${DECIMAL_NODE}" --no-warnings
    "${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs")
