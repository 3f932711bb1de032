# Builds this project with link-time optimisation in BINARY_DIR, by COMPILER
# (a C++ compiler of ID COMPILER_ID), and links SOURCE against the archive
# with that compiler and with OTHER_COMPILER, neither optimising at link
# time, then runs both programs. A compiler that cannot write such an archive
# must stop the configure and say why. And as a parent's subproject, built by
# clang with the parent's link-time optimisation, the archive must be one
# that g++ links without it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BINARY_DIR}")

# Links SOURCE against archive with linker, and runs the program.
function(link_and_run linker archive)
    get_filename_component(name "${linker}" NAME)
    set(program "${BINARY_DIR}/linked-by-${name}")
    execute_process(COMMAND "${linker}" "-I${SOURCE_DIR}/convert/include" "${SOURCE}" "${archive}"
            -o "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${program}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(clang "${OTHER_COMPILER}")
set(gnu "${COMPILER}")
if(COMPILER_ID STREQUAL "Clang")
    set(clang "${COMPILER}")
    set(gnu "${OTHER_COMPILER}")
endif()
set(parent "${BINARY_DIR}/parent")
file(WRITE "${parent}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.25)\nproject(parent LANGUAGES CXX)\n"
    "add_subdirectory([[${SOURCE_DIR}]] decimal)\n")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${parent}" -B "${parent}/build" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${clang}"
        -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${parent}/build" --target decimal_convert
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE parent_archive "${parent}/build/*.a")
link_and_run("${gnu}" "${parent_archive}")

execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}/build" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
        -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DBUILD_TESTING=OFF -DDECIMAL_BUILD_BENCHMARKS=OFF
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT COMPILER_ID STREQUAL "GNU")
    if(NOT failed OR NOT errors MATCHES "archive of intermediate")
        message(FATAL_ERROR "configured for link-time optimisation by ${COMPILER_ID}, "
            "the build did not stop with the reason:\n${errors}")
    endif()
    return()
endif()
if(failed)
    message(FATAL_ERROR "${errors}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}/build" --target decimal_convert
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE archive "${BINARY_DIR}/build/*.a")
foreach(linker IN ITEMS "${COMPILER}" "${OTHER_COMPILER}")
    link_and_run("${linker}" "${archive}")
endforeach()
