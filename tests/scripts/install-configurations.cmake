# Builds this project for Release and Debug in one tree of BINARY_DIR, with
# COMPILER and a multi-config generator, and installs both configurations
# into one prefix, Release first, and both into another, Debug first. In
# each, pkg-config's decimal must give the Release library and decimald the
# Debug one, both archives must be there, and the CMake package must give a
# caller of Debug the Debug library and a caller of any other build type, or
# of none, the Release one.
set(build "${BINARY_DIR}/build")
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}" -G "Ninja Multi-Config"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
        "-DCMAKE_CONFIGURATION_TYPES=Release;Debug" -DCMAKE_INSTALL_LIBDIR=lib
        -DBUILD_TESTING=OFF -DDECIMAL_BUILD_BENCHMARKS=OFF
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(config IN ITEMS Release Debug)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --config ${config}
        --target decimal_convert OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(modules decimal decimald)
set(libraries libdecimal.a libdecimald.a)
foreach(order IN ITEMS "Release;Debug" "Debug;Release")
    list(JOIN order - name)
    set(prefix "${BINARY_DIR}/${name}")
    foreach(config IN LISTS order)
        execute_process(COMMAND "${CMAKE_COMMAND}" --install "${build}" --config ${config}
                --prefix "${prefix}" --component Development
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
    foreach(module library IN ZIP_LISTS modules libraries)
        execute_process(COMMAND "${PKG_CONFIG}" --libs ${module}
            OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT libs MATCHES " -l${module}$" OR NOT EXISTS "${prefix}/lib/${library}")
            message(FATAL_ERROR "installed ${name}, ${module} gives \"${libs}\"")
        endif()
    endforeach()
    # A caller of each build type: which library its link takes.
    set(caller "${BINARY_DIR}/caller")
    file(WRITE "${caller}/CMakeLists.txt" [[
cmake_minimum_required(VERSION 3.25)
project(caller LANGUAGES CXX)
find_package(decimal CONFIG REQUIRED)
file(GENERATE OUTPUT linked.txt CONTENT "$<TARGET_FILE_NAME:decimal::decimal>")
]])
    set(build_types "" RelWithDebInfo MinSizeRel Sanitize Release Debug)
    set(expected_libraries libdecimal.a libdecimal.a libdecimal.a libdecimal.a libdecimal.a
        libdecimald.a)
    foreach(build_type expected IN ZIP_LISTS build_types expected_libraries)
        file(REMOVE_RECURSE "${caller}/build")
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -S "${caller}" -B "${caller}/build" -G Ninja
                "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
                "-DCMAKE_BUILD_TYPE=${build_type}" "-DCMAKE_PREFIX_PATH=${prefix}"
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        file(READ "${caller}/build/linked.txt" linked)
        if(NOT linked STREQUAL expected)
            message(FATAL_ERROR "installed ${name}, a caller of build type \"${build_type}\" "
                "takes ${linked}, not ${expected}")
        endif()
    endforeach()
endforeach()
