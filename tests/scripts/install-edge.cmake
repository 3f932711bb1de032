# Builds this project as a shared library in BINARY_DIR, configured with
# OPTIONS and at the edge that CASE names, installs it, and checks the build
# tree and the installed tree as the other install tests do:
#   system-prefix    configured for /usr: no RUNPATH once installed there,
#                    a module that names /usr, and a right one when
#                    installed elsewhere all the same;
#   absolute-libdir  a CMAKE_INSTALL_LIBDIR given as a full path, and no
#                    build type, which makes the build Release;
#   other-compiler   a build by OTHER_COMPILER alone, none of OPTIONS.
# Each checks the library's name and needs, and runs the program and a plain
# pkg-config compiler line (COMPILER) against the installed tree.
# BINARY_DIR's name has a space, and the sources are reached through a link
# whose name has one, so that the source, build and install trees all do.
set(build "${BINARY_DIR}/build")
file(REMOVE_RECURSE "${BINARY_DIR}")
file(MAKE_DIRECTORY "${BINARY_DIR}")
file(CREATE_LINK "${SOURCE_DIR}" "${BINARY_DIR}/source dir" SYMBOLIC)
set(SOURCE_DIR "${BINARY_DIR}/source dir")

# Runs one of the test scripts beside this one with the given definitions.
function(run_script script)
    list(TRANSFORM ARGN PREPEND "-D")
    execute_process(COMMAND "${CMAKE_COMMAND}" ${ARGN} -P "${CMAKE_CURRENT_LIST_DIR}/${script}"
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The program finds the library relative to itself, and runs.
function(check_program program)
    run_script(runpath.cmake "OBJDUMP=${OBJDUMP}" "PROGRAM=${program}")
    run_script(run-program.cmake "PROGRAM=${program}")
endfunction()

# Installs the build, with cmake --install's further arguments.
function(install_build)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${build}" ${ARGN} OUTPUT_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The installed tree's program runs, and its module gives a compiler line
# that builds a program.
function(check_installed_tree prefix)
    check_program("${prefix}/bin/decimal")
    file(GLOB_RECURSE pc_file "${prefix}/*/decimal.pc")
    get_filename_component(pc_folder "${pc_file}" DIRECTORY)
    set(ENV{PKG_CONFIG_PATH} "${pc_folder}")
    run_script(pkg-config-line.cmake "PKG_CONFIG=${PKG_CONFIG}" "COMPILER=${COMPILER}"
        "SOURCE=${SOURCE}" "BINARY_DIR=${BINARY_DIR}" "VERSION=${VERSION}" SHARED=ON
        "LIBRARY=${library_name}")
endfunction()

if(CASE STREQUAL "system-prefix")
    set(case_options -DCMAKE_INSTALL_PREFIX=/usr)
elseif(CASE STREQUAL "absolute-libdir")
    # Configured with no build type, which must then be Release.
    list(FILTER OPTIONS EXCLUDE REGEX "^-DCMAKE_BUILD_TYPE=")
    set(prefix "${BINARY_DIR}/prefix")
    set(case_options "-DCMAKE_INSTALL_PREFIX=${prefix}" "-DCMAKE_INSTALL_LIBDIR=${prefix}/lib64")
elseif(CASE STREQUAL "other-compiler")
    set(OPTIONS "")
    set(prefix "${BINARY_DIR}/prefix")
    set(case_options "-DCMAKE_CXX_COMPILER=${OTHER_COMPILER}" "-DCMAKE_INSTALL_PREFIX=${prefix}")
else()
    message(FATAL_ERROR "CASE is '${CASE}'")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" ${OPTIONS} ${case_options}
        -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF -DDECIMAL_BUILD_BENCHMARKS=OFF
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)

load_cache("${build}" READ_WITH_PREFIX built_ CMAKE_BUILD_TYPE)
if(CASE STREQUAL "absolute-libdir" AND NOT built_CMAKE_BUILD_TYPE STREQUAL "Release")
    message(FATAL_ERROR "configured with no build type, the build is \"${built_CMAKE_BUILD_TYPE}\"")
endif()
check_program("${build}/bin/decimal")
file(GLOB_RECURSE library "${build}/libdecimal*.so")
set(library_name decimal)
if(built_CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(library_name decimald)
endif()
string(REGEX MATCH "^[0-9]+" major_version "${VERSION}")
set(soname "lib${library_name}.so.${major_version}")
run_script(library-symbols.cmake "NM=${NM}" "OBJDUMP=${OBJDUMP}" "LIBRARY=${library}"
    "SONAME=${soname}")
# The file is named for the release, behind the name it is linked by.
file(REAL_PATH "${library}" library_file)
get_filename_component(library_file "${library_file}" NAME)
if(NOT library_file STREQUAL "lib${library_name}.so.${VERSION}")
    message(FATAL_ERROR "the shared library is ${library_file}, not lib${library_name}.so.${VERSION}")
endif()

if(CASE STREQUAL "system-prefix")
    set(root "${BINARY_DIR}/root")
    set(ENV{DESTDIR} "${root}")
    install_build()
    run_script(runpath.cmake "OBJDUMP=${OBJDUMP}" "PROGRAM=${root}/usr/bin/decimal" NONE=ON)
    file(GLOB_RECURSE pc_file "${root}/usr/*/decimal.pc")
    file(STRINGS "${pc_file}" pc_prefix REGEX "^prefix=")
    if(NOT pc_prefix STREQUAL "prefix=/usr")
        message(FATAL_ERROR "installed under /usr, ${pc_file} says ${pc_prefix}")
    endif()
    # Under /usr/local, as anywhere but /usr, the program keeps its RUNPATH,
    # and the install touches nothing outside its prefix.
    set(ENV{DESTDIR} "${BINARY_DIR}/local-root")
    install_build(--prefix /usr/local)
    unset(ENV{DESTDIR})
    run_script(runpath.cmake "OBJDUMP=${OBJDUMP}"
        "PROGRAM=${BINARY_DIR}/local-root/usr/local/bin/decimal")
    set(prefix "${BINARY_DIR}/elsewhere")
    install_build(--prefix "${prefix}")
else()
    install_build()
endif()
check_installed_tree("${prefix}")
