# Windows on x86-64 as Microsoft's compiler builds it: clang-cl, MSVC's
# frontend (it defines _MSC_VER), and lld-link, in Microsoft's ABI. With no
# Windows SDK and no MSVC runtime on the machine, it builds what needs
# neither: the library, which at /O1 and /O2 calls no C runtime. The
# compiler checks compile without linking, and a DLL links no runtime, no
# default library and no entry point.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
foreach(tool IN ITEMS clang-cl lld-link llvm-lib llvm-rc llvm-mt)
    string(MAKE_C_IDENTIFIER "DECIMAL_${tool}" variable)
    string(TOUPPER "${variable}" variable)
    find_program(${variable} NAMES ${tool} ${tool}-14)
    if(NOT ${variable})
        message(FATAL_ERROR "${tool} not found (Debian: clang-tools-14 lld llvm-14)")
    endif()
endforeach()
set(CMAKE_C_COMPILER "${DECIMAL_CLANG_CL}")
set(CMAKE_CXX_COMPILER "${DECIMAL_CLANG_CL}")
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER "${DECIMAL_LLD_LINK}")
set(CMAKE_AR "${DECIMAL_LLVM_LIB}")
set(CMAKE_RC_COMPILER "${DECIMAL_LLVM_RC}")
set(CMAKE_MT "${DECIMAL_LLVM_MT}")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "/noentry /nodefaultlib")
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "Libraries every C program links")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "Libraries every C++ program links")
