# clang++ with LLVM's C++ library (Debian: libc++-dev, libc++abi-dev) in place
# of GNU's. The C compiler is for GoogleTest's sources, which enable C.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-stdlib=libc++")
