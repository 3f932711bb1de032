include(CMakePackageConfigHelpers)

set(decimal_package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/decimal")

# Two components, as a distribution splits them: Runtime, what a program
# runs with (the program, its manual and a shared library), and Development,
# what a caller builds with.
install(TARGETS decimal_convert EXPORT decimalTargets
    RUNTIME COMPONENT Runtime
    LIBRARY COMPONENT Runtime NAMELINK_COMPONENT Development
    ARCHIVE COMPONENT Development
    FILE_SET HEADERS COMPONENT Development)
install(EXPORT decimalTargets NAMESPACE decimal::
    DESTINATION "${decimal_package_dir}" COMPONENT Development)
configure_package_config_file(cmake/decimalConfig.cmake.in decimalConfig.cmake
    INSTALL_DESTINATION "${decimal_package_dir}")
configure_file(cmake/decimalConfigVersion.cmake.in decimalConfigVersion.cmake @ONLY)
install(FILES
    "${PROJECT_BINARY_DIR}/decimalConfig.cmake"
    "${PROJECT_BINARY_DIR}/decimalConfigVersion.cmake"
    DESTINATION "${decimal_package_dir}" COMPONENT Development)

# The pkg-config module is written when installing, for the prefix installed
# to (decimal-pc.cmake).
get_target_property(decimal_library decimal_convert OUTPUT_NAME)
get_target_property(decimal_debug_postfix decimal_convert DEBUG_POSTFIX)
# A shared library's callers compile with its definition.
set(decimal_pc_definitions "$<$<STREQUAL:$<TARGET_PROPERTY:decimal_convert,TYPE>,SHARED_LIBRARY>: -DDECIMAL_SHARED>")
install(CODE "
    set(decimal_pc_definitions [[${decimal_pc_definitions}]])
    set(decimal_libdir [[${CMAKE_INSTALL_LIBDIR}]])
    set(decimal_includedir [[${CMAKE_INSTALL_INCLUDEDIR}]])
    set(decimal_library [[${decimal_library}]])
    set(decimal_debug_postfix [[${decimal_debug_postfix}]])
    set(decimal_description [[${PROJECT_DESCRIPTION}]])
    set(decimal_version [[${PROJECT_VERSION}]])
    set(TEMPLATE [[${PROJECT_SOURCE_DIR}/cmake/decimal.pc.in]])
    set(OUTPUT [[${PROJECT_BINARY_DIR}/decimal.pc]])
    set(DEBUG_OUTPUT [[${PROJECT_BINARY_DIR}/decimal${decimal_debug_postfix}.pc]])
    include([[${PROJECT_SOURCE_DIR}/cmake/decimal-pc.cmake]])
" COMPONENT Development)
install(FILES "${PROJECT_BINARY_DIR}/decimal.pc"
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig" COMPONENT Development)
install(FILES "${PROJECT_BINARY_DIR}/decimal${decimal_debug_postfix}.pc" CONFIGURATIONS Debug
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig" COMPONENT Development)

# The licence asks every copy to carry it: each component does, and so the
# cpack archive. Debian's packages carry it as their copyright file instead.
foreach(decimal_component IN ITEMS Runtime Development)
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT ${decimal_component})
endforeach()

# Manual pages go in as they are; a distribution's packaging compresses them
# (Debian's dh_compress).
install(FILES convert/int_to_decimal.3 DESTINATION "${CMAKE_INSTALL_MANDIR}/man3"
    COMPONENT Development)
# The example that the manual points to, for a firmware that converts in
# interrupt handlers too.
install(FILES examples/interrupt_example.c examples/interrupt_example.h
    DESTINATION "${CMAKE_INSTALL_DOCDIR}/examples" COMPONENT Development)

if(TARGET decimal_app)
    install(TARGETS decimal_app COMPONENT Runtime)
    # Under /usr the loader finds the shared library without a RUNPATH.
    if(BUILD_SHARED_LIBS AND NOT WIN32)
        install(CODE "
            cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
            if(prefix MATCHES [[^/usr/?$]])
                set(bindir [[${CMAKE_INSTALL_BINDIR}]])
                cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY /usr)
                file(RPATH_REMOVE FILE \"\$ENV{DESTDIR}\${bindir}/$<TARGET_FILE_NAME:decimal_app>\")
            endif()
        " COMPONENT Runtime)
    endif()
    install(FILES app/decimal.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT Runtime)
endif()
