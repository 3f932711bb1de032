# Installs this build into a folder of its own, checks its layout against the
# Debian packages' and builds a small consumer in C and in C++ against it,
# through the CMake package, through pkg-config and by a plain compiler line;
# moves the installed tree, builds again and runs the installed program from
# it, to prove it relocatable; adds the source tree to a parent project as a
# subproject; and, natively, builds shared libraries at the install dirs'
# edges (install-edge.cmake).
# Without pkg-config, the tests through it are skipped, and say so.
find_package(PkgConfig QUIET)
set(consumer_vias package)
if(PKG_CONFIG_FOUND)
    list(APPEND consumer_vias pkg-config)
else()
    decimal_add_missing_test(Missing.pkg-config "pkg-config not found (Debian: pkg-config): "
        "the consumers through it, the install edges and the package checks are not built")
endif()

set(stage "${CMAKE_CURRENT_BINARY_DIR}/stage")
set(consumer_source "${CMAKE_CURRENT_SOURCE_DIR}/consumer")

# The consumer is compiled and linked the way this tree is.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(consumer_options
    "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS_${build_type}=${CMAKE_EXE_LINKER_FLAGS_${build_type}}")
foreach(language IN ITEMS C CXX)
    if(CMAKE_${language}_COMPILER)
        list(APPEND consumer_options
            "-DCMAKE_${language}_COMPILER=${CMAKE_${language}_COMPILER}"
            "-DCMAKE_${language}_FLAGS=${CMAKE_${language}_FLAGS}"
            "-DCMAKE_${language}_FLAGS_${build_type}=${CMAKE_${language}_FLAGS_${build_type}}")
    endif()
endforeach()
if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND consumer_options "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}")
endif()

# The plain compiler line: this build's compiler and flags.
string(JOIN " " plain_line "${CMAKE_CXX_COMPILER}" "${CMAKE_CXX_FLAGS}"
    "${CMAKE_CXX_FLAGS_${build_type}}" "${CMAKE_EXE_LINKER_FLAGS}"
    "${CMAKE_EXE_LINKER_FLAGS_${build_type}}")
string(REPLACE ";" "$<SEMICOLON>" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")

# Configures, builds and runs the consumer in stage/NAME with the given options.
# Under Wine, a test's WINEPATH names the folder of the DLL it runs with.
function(add_consumer_test name)
    set(binary_dir "${stage}/${name}")
    add_test(NAME ${name}
        COMMAND "${CMAKE_CTEST_COMMAND}" --build-and-test "${consumer_source}" "${binary_dir}"
            --build-generator "${CMAKE_GENERATOR}"
            --build-makeprogram "${CMAKE_MAKE_PROGRAM}"
            --build-options ${consumer_options} "-DDECIMAL_VERSION=${PROJECT_VERSION}" ${ARGN}
            --test-command ${CMAKE_CROSSCOMPILING_EMULATOR}
                "${binary_dir}/decimal_consumer${CMAKE_EXECUTABLE_SUFFIX}")
endfunction()

add_test(NAME Install.Clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${stage}")
add_test(NAME Install.Tree
    COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --prefix "${stage}/prefix"
        --config $<CONFIG>)
add_test(NAME Install.Move COMMAND "${CMAKE_COMMAND}" -E rename "${stage}/prefix" "${stage}/moved")
# The moved program finds a shared library by its own RUNPATH alone.
decimal_add_program_test(Relocated.Program
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR}
        "${stage}/moved/${CMAKE_INSTALL_BINDIR}/decimal${CMAKE_EXECUTABLE_SUFFIX}")
set_tests_properties(Relocated.Program PROPERTIES FIXTURES_REQUIRED relocated)
set_tests_properties(Install.Clean PROPERTIES FIXTURES_SETUP stage_clean)
# An install of this build writes its decimal.pc in the build tree first:
# two at once would race on it (RESOURCE_LOCK build_tree_install).
set_tests_properties(Install.Tree PROPERTIES
    FIXTURES_SETUP installed FIXTURES_REQUIRED stage_clean RESOURCE_LOCK build_tree_install)

# The installed paths the documents give are in the installed tree.
set(first_consumers)
if(Python3_FOUND)
    add_test(NAME Docs.InstalledPaths
        COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/docs.py" check --paths-only
            --install-dir "${stage}/prefix")
    list(APPEND first_consumers Docs.InstalledPaths)
endif()
# The package refuses a caller that builds for another processor.
add_test(NAME Consumer.other-processor
    COMMAND "${CMAKE_COMMAND}" "-DPREFIX=${stage}/prefix" "-DPROCESSOR=${CMAKE_SYSTEM_PROCESSOR}"
        "-DBINARY_DIR=${stage}/other-processor"
        -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/package-architecture.cmake")
list(APPEND first_consumers Consumer.other-processor)
# The version file's answers: to each kind of request, and to a caller for
# another processor or pointer width.
add_test(NAME Package.VersionFile
    COMMAND "${CMAKE_COMMAND}" "-DVERSION_FILE=${PROJECT_BINARY_DIR}/decimalConfigVersion.cmake"
        "-DVERSION=${PROJECT_VERSION}" "-DBUILT_TRIPLET=${CMAKE_LIBRARY_ARCHITECTURE}"
        "-DBUILT_PROCESSOR=${CMAKE_SYSTEM_PROCESSOR}" "-DBUILT_POINTER=${CMAKE_SIZEOF_VOID_P}"
        -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/version-file.cmake")

# Each component holds what its Debian package takes, and nothing the other
# one does; a Windows tree does not follow Debian's layout (its DLL goes in
# bin).
if(NOT WIN32)
    set(debian "${PROJECT_SOURCE_DIR}/debian")
    set(runtime_files)
    if(BUILD_SHARED_LIBS)
        set(library libdecimal$<$<CONFIG:Debug>:d>.so)
        set(runtime_files "${CMAKE_INSTALL_LIBDIR}/${library}.${PROJECT_VERSION}"
            "${CMAKE_INSTALL_LIBDIR}/${library}.${PROJECT_VERSION_MAJOR}")
    endif()
    function(add_layout_test component package other_package)
        add_test(NAME Install.${component}
            COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${PROJECT_BINARY_DIR}" -DCONFIG=$<CONFIG>
                "-DCOMPONENT=${component}" "-DPREFIX=${stage}/${component}"
                "-DLIBDIR=${CMAKE_INSTALL_LIBDIR}"
                "-DLIBRARY_FILE=$<TARGET_LINKER_FILE_NAME:decimal_convert>"
                "-DINSTALL_FILE=${debian}/${package}.install"
                "-DOTHER_INSTALL_FILE=${debian}/${other_package}.install"
                "-DRUNTIME_FILES=${runtime_files}"
                "-DEXPECTED=${ARGN}" -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/install-layout.cmake")
        set_tests_properties(Install.${component} PROPERTIES FIXTURES_REQUIRED stage_clean
            RESOURCE_LOCK build_tree_install)
    endfunction()
    string(REPLACE ";" "$<SEMICOLON>" runtime_files "${runtime_files}")
    add_layout_test(Runtime decimal libdecimal-dev "${runtime_files}")

    set(examples "${CMAKE_INSTALL_DOCDIR}/examples")
    add_layout_test(Development libdecimal-dev decimal
        "${examples}/interrupt_example.c" "${examples}/interrupt_example.h")
    # The checker, told that the program's own files are another package's.
    decimal_add_checker_test(InstallLayout.OwnFilesAsOthers
        COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${PROJECT_BINARY_DIR}" -DCONFIG=$<CONFIG>
            -DCOMPONENT=Runtime "-DPREFIX=${stage}/own-files-as-others"
            "-DLIBDIR=${CMAKE_INSTALL_LIBDIR}"
            "-DLIBRARY_FILE=$<TARGET_LINKER_FILE_NAME:decimal_convert>"
            "-DINSTALL_FILE=${debian}/decimal.install"
            "-DOTHER_INSTALL_FILE=${debian}/decimal.install"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/install-layout.cmake"
        EXPECTED "Runtime holds .*/bin/decimal, which .*decimal.install takes")
    set_tests_properties(Checker.InstallLayout.OwnFilesAsOthers PROPERTIES
        FIXTURES_REQUIRED stage_clean RESOURCE_LOCK build_tree_install)
endif()
# The Windows builds link their programs with -static, which a plain line
# that takes this build's flags cannot combine with a DLL's import library.
if(PKG_CONFIG_FOUND AND NOT (WIN32 AND BUILD_SHARED_LIBS))
    add_test(NAME Install.PkgConfigLine
        COMMAND "${CMAKE_COMMAND}" -E env
            "PKG_CONFIG_PATH=${stage}/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig"
            "${CMAKE_COMMAND}" "-DPKG_CONFIG=${PKG_CONFIG_EXECUTABLE}" "-DCOMPILER=${plain_line}"
            "-DEMULATOR=${emulator}" "-DSOURCE=${consumer_source}/main.cpp" "-DBINARY_DIR=${stage}"
            "-DEXECUTABLE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}" "-DVERSION=${PROJECT_VERSION}"
            "-DLIBRARY=decimal$<$<CONFIG:Debug>:d>" "-DSHARED=${BUILD_SHARED_LIBS}"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/pkg-config-line.cmake")
    list(APPEND first_consumers Install.PkgConfigLine)
endif()
set_tests_properties(${first_consumers} PROPERTIES FIXTURES_REQUIRED installed)

foreach(language IN ITEMS C CXX)
    foreach(via IN LISTS consumer_vias)
        set(options -DDECIMAL_LANGUAGE=${language} -DDECIMAL_VIA=${via})
        add_consumer_test(Consumer.${language}.${via} ${options}
            "-DCMAKE_PREFIX_PATH=${stage}/prefix")
        add_consumer_test(Relocated.${language}.${via} ${options}
            "-DCMAKE_PREFIX_PATH=${stage}/moved")
        set_tests_properties(Consumer.${language}.${via} PROPERTIES FIXTURES_REQUIRED installed
            ENVIRONMENT "WINEPATH=${stage}/prefix/${CMAKE_INSTALL_BINDIR}")
        set_tests_properties(Relocated.${language}.${via} PROPERTIES FIXTURES_REQUIRED relocated
            ENVIRONMENT "WINEPATH=${stage}/moved/${CMAKE_INSTALL_BINDIR}")
        list(APPEND first_consumers Consumer.${language}.${via})
    endforeach()
endforeach()
# Meson's C consumer, natively, by both of its ways to find the library. It
# links with the build type's flags (a sanitizer's runtime), not the C++
# ones that a toolchain may give every link (-stdlib=libc++).
if(NOT CMAKE_CROSSCOMPILING)
    find_program(DECIMAL_MESON meson)
    if(DECIMAL_MESON)
        set(link_flags "${CMAKE_EXE_LINKER_FLAGS_${build_type}}")
        set(meson_methods cmake cmake-subproject)
        if(PKG_CONFIG_FOUND)
            list(APPEND meson_methods pkg-config)
        endif()
        foreach(method IN LISTS meson_methods)
            add_test(NAME Consumer.meson.${method}
                COMMAND "${CMAKE_COMMAND}" "-DMESON=${DECIMAL_MESON}" "-DMETHOD=${method}"
                    "-DSOURCE_DIR=${consumer_source}" "-DBINARY_DIR=${stage}/meson-${method}"
                    "-DDECIMAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                    "-DPREFIX=${stage}/prefix" "-DLIBDIR=${CMAKE_INSTALL_LIBDIR}"
                    "-DVERSION=${PROJECT_VERSION}" "-DLINK_FLAGS=${link_flags}"
                    -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/meson-consumer.cmake")
            set_tests_properties(Consumer.meson.${method} PROPERTIES FIXTURES_REQUIRED installed)
            list(APPEND first_consumers Consumer.meson.${method})
        endforeach()
    else()
        decimal_add_missing_test(Missing.meson
            "meson not found (Debian: meson): the Meson consumers are not built")
    endif()
endif()

# The move takes the first tree away, so the first consumers go before it.
set_tests_properties(Install.Move PROPERTIES
    FIXTURES_SETUP relocated FIXTURES_REQUIRED installed DEPENDS "${first_consumers}")

# With the project's warnings on, so that a flag that leaks to the parent
# shows; and a C parent, which links with its own compiler.
add_consumer_test(Consumer.subproject -DDECIMAL_VIA=subproject
    "-DDECIMAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -DDECIMAL_WARNINGS=ON -DDECIMAL_INSTALL=ON)
add_consumer_test(Consumer.C.subproject -DDECIMAL_VIA=subproject -DDECIMAL_LANGUAGE=C
    "-DDECIMAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
# A parent that hides its symbols by default and builds the library shared:
# the routine must stay exported.
add_consumer_test(Consumer.subproject.hidden -DDECIMAL_VIA=subproject
    "-DDECIMAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -DBUILD_SHARED_LIBS=ON
    -DCMAKE_CXX_VISIBILITY_PRESET=hidden -DCMAKE_VISIBILITY_INLINES_HIDDEN=ON)
# A parent's install takes this project's files only when it asks.
string(REPLACE ";" "$<SEMICOLON>" subproject_options "${consumer_options}")
add_test(NAME Edge.subproject-install
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${consumer_source}"
        "-DDECIMAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DBINARY_DIR=${stage}/subproject-install"
        "-DGENERATOR=${CMAKE_GENERATOR}" "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
        "-DOPTIONS=${subproject_options}" "-DVERSION=${PROJECT_VERSION}"
        -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/subproject-install.cmake")
set_tests_properties(Edge.subproject-install PROPERTIES FIXTURES_REQUIRED stage_clean)

# Through FetchContent, whose redirected find_package must take the package's
# own version file.
add_consumer_test(Consumer.fetchcontent -DDECIMAL_VIA=fetchcontent
    "-DDECIMAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
foreach(parent IN ITEMS subproject subproject.hidden C.subproject)
    set_tests_properties(Consumer.${parent} PROPERTIES FIXTURES_REQUIRED stage_clean
        ENVIRONMENT "WINEPATH=${stage}/Consumer.${parent}/decimal/convert")
endforeach()
set_tests_properties(Consumer.fetchcontent PROPERTIES FIXTURES_REQUIRED stage_clean
    ENVIRONMENT "WINEPATH=${stage}/Consumer.fetchcontent/_deps/decimal-build/convert")

# Windows has no RUNPATH.
if(BUILD_SHARED_LIBS AND NOT WIN32)
    add_test(NAME Program.Runpath
        COMMAND "${CMAKE_COMMAND}" "-DOBJDUMP=${CMAKE_OBJDUMP}" "-DPROGRAM=$<TARGET_FILE:decimal_app>"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/runpath.cmake")
    add_test(NAME Relocated.Runpath
        COMMAND "${CMAKE_COMMAND}" "-DOBJDUMP=${CMAKE_OBJDUMP}"
            "-DPROGRAM=${stage}/moved/${CMAKE_INSTALL_BINDIR}/decimal"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/runpath.cmake")
    set_tests_properties(Relocated.Runpath PROPERTIES FIXTURES_REQUIRED relocated)
endif()

# The other compiler of the two, for the edges that link across them.
if(NOT CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    set(other_compiler clang++)
    set(other_package clang)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(other_compiler g++)
        set(other_package g++)
    endif()
    find_program(DECIMAL_OTHER_COMPILER ${other_compiler})
    if(NOT DECIMAL_OTHER_COMPILER)
        decimal_add_missing_test(Missing.${other_package} "${other_compiler} not found (Debian: "
            "${other_package}): the builds by the other compiler are not built")
    endif()
endif()

# A shared build natively at each edge of the install dirs, and one by the
# other compiler: the configure and build of a second tree, a few seconds
# each.
if(NOT CMAKE_CROSSCOMPILING AND PKG_CONFIG_FOUND)
    string(REPLACE ";" "$<SEMICOLON>" edge_options "${consumer_options}")
    set(edges system-prefix absolute-libdir)
    if(DECIMAL_OTHER_COMPILER)
        list(APPEND edges other-compiler)
    endif()
    foreach(edge IN LISTS edges)
        add_test(NAME Edge.${edge}
            COMMAND "${CMAKE_COMMAND}" "-DCASE=${edge}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
                "-DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}/edge/${edge} dir"
                "-DGENERATOR=${CMAKE_GENERATOR}" "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
                "-DOPTIONS=${edge_options}" "-DOTHER_COMPILER=${DECIMAL_OTHER_COMPILER}"
                "-DNM=${CMAKE_NM}" "-DOBJDUMP=${CMAKE_OBJDUMP}"
                "-DVERSION=${PROJECT_VERSION}" "-DPKG_CONFIG=${PKG_CONFIG_EXECUTABLE}"
                "-DCOMPILER=${plain_line}" "-DSOURCE=${consumer_source}/main.cpp"
                -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/install-edge.cmake")
    endforeach()
    # Release and Debug installed into one prefix, in either order.
    add_test(NAME Edge.configurations
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
            "-DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}/edge/configurations"
            "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}" "-DCOMPILER=${CMAKE_CXX_COMPILER}"
            "-DPKG_CONFIG=${PKG_CONFIG_EXECUTABLE}"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/install-configurations.cmake")
endif()

# An archive built with link-time optimisation, linked by a plain link of
# its own compiler and of the other one.
if(DECIMAL_OTHER_COMPILER)
    add_test(NAME Edge.ipo
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
            "-DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}/edge/ipo"
            "-DGENERATOR=${CMAKE_GENERATOR}" "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
            "-DCOMPILER=${CMAKE_CXX_COMPILER}" "-DCOMPILER_ID=${CMAKE_CXX_COMPILER_ID}"
            "-DOTHER_COMPILER=${DECIMAL_OTHER_COMPILER}" "-DSOURCE=${consumer_source}/main.cpp"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/ipo-archive.cmake")
endif()
