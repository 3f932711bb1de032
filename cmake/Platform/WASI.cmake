# WebAssembly programs for WASI, which CMake 3.25 does not know: each a
# static .wasm module, with no shared libraries.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
