# Sets up, builds and runs the Meson consumer (consumer/meson.build, in
# SOURCE_DIR) in BINARY_DIR: it finds the tree installed at PREFIX, with its
# libraries in LIBDIR, by METHOD (cmake or pkg-config), asks for VERSION and
# links with this build's LINK_FLAGS; or, by METHOD cmake-subproject, builds
# this tree (DECIMAL_SOURCE_DIR) as its subproject, from a copy of the
# consumer whose subprojects/decimal is this tree.
file(REMOVE_RECURSE "${BINARY_DIR}")
if(METHOD STREQUAL "cmake-subproject")
    file(COPY "${SOURCE_DIR}/" DESTINATION "${BINARY_DIR}/source")
    set(SOURCE_DIR "${BINARY_DIR}/source")
    file(MAKE_DIRECTORY "${SOURCE_DIR}/subprojects")
    file(CREATE_LINK "${DECIMAL_SOURCE_DIR}" "${SOURCE_DIR}/subprojects/decimal" SYMBOLIC)
endif()
execute_process(
    COMMAND "${MESON}" setup "${BINARY_DIR}/build" "${SOURCE_DIR}" "-Dmethod=${METHOD}"
        "-Dversion=${VERSION}" "-Dcmake_prefix_path=${PREFIX}"
        "-Dpkg_config_path=${PREFIX}/${LIBDIR}/pkgconfig" "-Dc_link_args=${LINK_FLAGS}"
    COMMAND_ERROR_IS_FATAL ANY)
# Meson links a shared library that CMake's package names by its full path,
# with no RUNPATH: the program finds it as a user's would, by the loader's path.
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
execute_process(COMMAND "${MESON}" test -C "${BINARY_DIR}/build" --print-errorlogs
    COMMAND_ERROR_IS_FATAL ANY)
