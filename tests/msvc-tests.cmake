# Microsoft's ABI, as far as this machine reaches it: the library configured
# and built by clang-cl in MSVC mode with the project's warnings as errors,
# as a DLL that links no C runtime, with its import library; and a runner
# built here by MinGW-w64, linked with that import library, that runs the
# routine's cases (runner-tests.cmake: the tables, the sequences, the
# sampled slice and the full sweep's shards) through the DLL under Wine.
foreach(tool IN ITEMS clang-cl lld-link llvm-lib llvm-rc)
    find_program(DECIMAL_MSVC_${tool} NAMES ${tool} ${tool}-14)
    if(NOT DECIMAL_MSVC_${tool})
        decimal_add_missing_test(Missing.clang-tools-14+lld+llvm-14 "${tool} not found "
            "(Debian: clang-tools-14 lld llvm-14): the library is not built by clang-cl")
        return()
    endif()
endforeach()

include(ExternalProject)
set(msvc_build "${CMAKE_CURRENT_BINARY_DIR}/msvc")
set(msvc_dll_dir "${msvc_build}/bin")
set(msvc_import_library "${msvc_build}/convert/decimal.lib")
ExternalProject_Add(decimal_msvc_build
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${msvc_build}"
    CMAKE_ARGS "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/clang-cl.cmake"
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF
        -DDECIMAL_WARNINGS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    BUILD_COMMAND "${CMAKE_COMMAND}" --build "${msvc_build}" --target decimal_convert
    # The inner build follows the routine's changes itself.
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS "${msvc_dll_dir}/decimal.dll" "${msvc_import_library}")

add_library(decimal_msvc INTERFACE)
target_link_libraries(decimal_msvc INTERFACE "${msvc_import_library}")
target_include_directories(decimal_msvc INTERFACE "${PROJECT_SOURCE_DIR}/convert/include")
target_compile_definitions(decimal_msvc INTERFACE DECIMAL_SHARED)
add_dependencies(decimal_msvc decimal_msvc_build)
decimal_add_runner_tests(MsvcRunner LIBRARIES decimal_msvc)
# Beside the DLL, where Windows looks for it first.
set_target_properties(decimal_msvcrunner PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${msvc_dll_dir}")
