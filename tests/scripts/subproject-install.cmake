cmake_minimum_required(VERSION 3.25)
# Configures, builds and installs the consumer in SOURCE_DIR as a parent of
# this tree (DECIMAL_SOURCE_DIR), with OPTIONS, in BINARY_DIR, twice: by
# default its install must take none of this project's files; asking for
# DECIMAL_INSTALL, the library's header and CMake package.
foreach(case IN ITEMS default asked)
    set(build "${BINARY_DIR}/${case}")
    set(prefix "${BINARY_DIR}/${case}-prefix")
    file(REMOVE_RECURSE "${build}" "${prefix}")
    set(asked)
    if(case STREQUAL "asked")
        set(asked -DDECIMAL_INSTALL=ON)
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" ${OPTIONS} -DDECIMAL_VIA=subproject
            "-DDECIMAL_SOURCE_DIR=${DECIMAL_SOURCE_DIR}" "-DDECIMAL_VERSION=${VERSION}" ${asked}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" OUTPUT_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
    list(FILTER installed INCLUDE REGEX "decimal")
    list(FILTER installed EXCLUDE REGEX "^lib/cmake/parent/")
    if(case STREQUAL "default" AND installed)
        message(FATAL_ERROR "by default, the parent's install took: ${installed}")
    endif()
    if(case STREQUAL "asked" AND NOT "include/decimal/int_to_decimal.h" IN_LIST installed)
        message(FATAL_ERROR "asked for DECIMAL_INSTALL, the parent's install took: ${installed}")
    endif()
endforeach()
