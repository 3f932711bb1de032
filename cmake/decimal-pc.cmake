# Run at install time, when the prefix is known for sure (cmake --install
# --prefix may change it): writes OUTPUT from the template decimal.pc.in for
# that prefix. The install dirs are GNUInstallDirs' own, relative to the
# prefix or absolute. Under /usr the module names the system's folders, which
# pkg-config leaves out of its flags; anywhere else it finds its prefix from
# its own folder, so that the tree can be moved.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE install_prefix)
string(REGEX REPLACE "(.)/$" "\\1" install_prefix "${install_prefix}")
foreach(dir IN ITEMS libdir includedir)
    cmake_path(ABSOLUTE_PATH decimal_${dir} BASE_DIRECTORY "${install_prefix}" NORMALIZE
        OUTPUT_VARIABLE full_${dir})
endforeach()

if(install_prefix STREQUAL "/usr")
    set(decimal_pc_prefix "/usr")
else()
    file(RELATIVE_PATH up "${full_libdir}/pkgconfig" "${install_prefix}")
    string(REGEX REPLACE "/$" "" decimal_pc_prefix "\${pcfiledir}/${up}")
endif()
# A folder outside the prefix stays absolute.
foreach(dir IN ITEMS libdir includedir)
    cmake_path(IS_PREFIX install_prefix "${full_${dir}}" NORMALIZE inside)
    if(inside)
        file(RELATIVE_PATH below "${install_prefix}" "${full_${dir}}")
        string(REGEX REPLACE "/$" "" decimal_pc_${dir} "\${prefix}/${below}")
    else()
        set(decimal_pc_${dir} "${full_${dir}}")
    endif()
endforeach()
# The library of the configuration installed: a Debug one has a postfix, and
# its module a second name, decimal<postfix>. A Debug install leaves
# decimal.pc to another configuration installed in the same prefix, in
# whichever order the two are installed.
set(decimal_pc_library "${decimal_library}")
set(installed "$ENV{DESTDIR}${full_libdir}/pkgconfig/decimal.pc")
if(CMAKE_INSTALL_CONFIG_NAME STREQUAL "Debug")
    string(APPEND decimal_pc_library "${decimal_debug_postfix}")
    configure_file("${TEMPLATE}" "${DEBUG_OUTPUT}" @ONLY)
    if(EXISTS "${installed}")
        file(STRINGS "${installed}" installed_libs REGEX "^Libs:")
        if(NOT installed_libs MATCHES " -l${decimal_pc_library}$")
            set(TEMPLATE "${installed}")
        endif()
    endif()
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
# The install that follows copies OUTPUT only where the copy in place is not
# as new, to the second: one install soon after another's must not keep it.
file(REMOVE "${installed}")
