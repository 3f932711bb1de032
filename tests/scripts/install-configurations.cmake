# Builds this project for Release and Debug in one tree of BINARY_DIR, with
# COMPILER and a multi-config generator, and installs both configurations
# into one prefix, Release first, and both into another, Debug first. In
# each, pkg-config's decimal must give the Release library and decimald the
# Debug one, and both archives must be there.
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
endforeach()
