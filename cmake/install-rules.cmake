include(CMakePackageConfigHelpers)

set(decimal_package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/decimal")

install(TARGETS decimal_convert EXPORT decimalTargets FILE_SET HEADERS)
install(EXPORT decimalTargets NAMESPACE decimal::
    DESTINATION "${decimal_package_dir}")
configure_package_config_file(cmake/decimalConfig.cmake.in decimalConfig.cmake
    INSTALL_DESTINATION "${decimal_package_dir}")
write_basic_package_version_file(decimalConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/decimalConfig.cmake"
    "${PROJECT_BINARY_DIR}/decimalConfigVersion.cmake"
    DESTINATION "${decimal_package_dir}")

# Under /usr the module names the system's own folders, which pkg-config
# leaves out of its flags; anywhere else it finds its prefix from its own
# folder, so that the tree can be moved.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(decimal_pc_prefix "/usr")
else()
    file(RELATIVE_PATH decimal_pc_prefix "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
    string(REGEX REPLACE "/$" "" decimal_pc_prefix "\${pcfiledir}/${decimal_pc_prefix}")
endif()
configure_file(cmake/decimal.pc.in decimal.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/decimal.pc"
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# Manual pages go in compressed where gzip is found, with no name or time in
# the header, so that the packages are reproducible.
find_program(DECIMAL_GZIP gzip)
function(decimal_install_manual source section)
    get_filename_component(name "${source}" NAME)
    set(installed "${PROJECT_SOURCE_DIR}/${source}")
    if(DECIMAL_GZIP)
        set(installed "${PROJECT_BINARY_DIR}/compressed/${name}.gz")
        file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/compressed")
        execute_process(COMMAND "${DECIMAL_GZIP}" -9 -n -c "${PROJECT_SOURCE_DIR}/${source}"
            OUTPUT_FILE "${installed}" COMMAND_ERROR_IS_FATAL ANY)
        set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
            "${source}")
    endif()
    install(FILES "${installed}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()

decimal_install_manual(convert/int_to_decimal.3 3)

if(TARGET decimal_app)
    install(TARGETS decimal_app)
    decimal_install_manual(app/decimal.1 1)
endif()
