cmake_minimum_required(VERSION 3.25)
# Makes the build's cpack archive (CPACK) in OUTPUT, unpacks it and fails
# unless it is named NAME (the version, the system and the processor it is
# for), carries the licence (LICENSE), the program in it runs and a plain
# compiler line (COMPILER) builds SOURCE against its pkg-config module
# (PKG_CONFIG), as a user of the archive would, wherever it was unpacked.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUTPUT}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB archive "${OUTPUT}/*.tar.gz")
get_filename_component(archive_name "${archive}" NAME)
if(NOT archive_name STREQUAL NAME)
    message(FATAL_ERROR "cpack made \"${archive_name}\", not ${NAME}")
endif()
file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${OUTPUT}/unpacked")
file(GLOB root "${OUTPUT}/unpacked/*")
file(GLOB_RECURSE carried "${root}/*/LICENSE")
file(READ "${LICENSE}" licence)
set(licence_carried FALSE)
foreach(copy IN LISTS carried)
    file(READ "${copy}" copy_text)
    if(copy_text STREQUAL licence)
        set(licence_carried TRUE)
    endif()
endforeach()
if(NOT licence_carried)
    message(FATAL_ERROR "the archive carries no copy of ${LICENSE}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${root}/bin/decimal"
        -P "${CMAKE_CURRENT_LIST_DIR}/run-program.cmake"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE module "${root}/*/decimal.pc")
get_filename_component(module_dir "${module}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${module_dir}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DPKG_CONFIG=${PKG_CONFIG}" "-DCOMPILER=${COMPILER}"
        "-DSOURCE=${SOURCE}" "-DBINARY_DIR=${OUTPUT}" "-DVERSION=${VERSION}" -DLIBRARY=decimal
        -P "${CMAKE_CURRENT_LIST_DIR}/pkg-config-line.cmake"
    COMMAND_ERROR_IS_FATAL ANY)
