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

# The pkg-config module is written when installing, for the prefix installed
# to (decimal-pc.cmake).
get_target_property(decimal_library decimal_convert OUTPUT_NAME)
get_target_property(decimal_debug_postfix decimal_convert DEBUG_POSTFIX)
install(CODE "
    set(decimal_libdir [[${CMAKE_INSTALL_LIBDIR}]])
    set(decimal_includedir [[${CMAKE_INSTALL_INCLUDEDIR}]])
    set(decimal_library [[${decimal_library}]])
    set(decimal_debug_postfix [[${decimal_debug_postfix}]])
    set(decimal_description [[${PROJECT_DESCRIPTION}]])
    set(decimal_version [[${PROJECT_VERSION}]])
    set(TEMPLATE [[${PROJECT_SOURCE_DIR}/cmake/decimal.pc.in]])
    set(OUTPUT [[${PROJECT_BINARY_DIR}/decimal.pc]])
    include([[${PROJECT_SOURCE_DIR}/cmake/decimal-pc.cmake]])
")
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
    # Under /usr the loader finds the shared library without a RUNPATH.
    if(BUILD_SHARED_LIBS)
        install(CODE "
            cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
            if(prefix MATCHES [[^/usr/?$]])
                set(bindir [[${CMAKE_INSTALL_BINDIR}]])
                cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY /usr)
                file(RPATH_REMOVE FILE \"\$ENV{DESTDIR}\${bindir}/$<TARGET_FILE_NAME:decimal_app>\")
            endif()
        ")
    endif()
    decimal_install_manual(app/decimal.1 1)
endif()
