include(CMakePackageConfigHelpers)

set(decimal_package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/decimal")

install(TARGETS decimal_convert EXPORT decimalTargets)
install(DIRECTORY convert/include/ DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

install(EXPORT decimalTargets NAMESPACE decimal::
    DESTINATION "${decimal_package_dir}")
configure_package_config_file(cmake/decimalConfig.cmake.in decimalConfig.cmake
    INSTALL_DESTINATION "${decimal_package_dir}")
write_basic_package_version_file(decimalConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/decimalConfig.cmake"
    "${PROJECT_BINARY_DIR}/decimalConfigVersion.cmake"
    DESTINATION "${decimal_package_dir}")

# The module finds its prefix from its own folder, so the tree can be moved.
file(RELATIVE_PATH decimal_pc_to_prefix "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" decimal_pc_to_prefix "${decimal_pc_to_prefix}")
configure_file(cmake/decimal.pc.in decimal.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/decimal.pc"
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

# Manual pages and the changelog go in compressed where gzip is found, with no
# name or time in the header, so that the packages are reproducible.
find_program(DECIMAL_GZIP gzip)
function(decimal_install_compressed source destination)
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
    install(FILES "${installed}" DESTINATION "${destination}")
endfunction()

decimal_install_compressed(convert/int_to_decimal.3 "${CMAKE_INSTALL_MANDIR}/man3")

if(TARGET decimal_app)
    install(TARGETS decimal_app)
    decimal_install_compressed(app/decimal.1 "${CMAKE_INSTALL_MANDIR}/man1")
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME copyright)
    decimal_install_compressed(cmake/debian/changelog "${CMAKE_INSTALL_DOCDIR}")
endif()
