# Builds SOURCE with the plain compiler line that a user of another build
# system writes: COMPILER (a command line, the compiler and this build's
# flags) and the flags that pkg-config gives for the module under
# PKG_CONFIG_PATH, into a program named with EXECUTABLE_SUFFIX. Then runs
# the result, behind EMULATOR when there is one. A program linked with a
# shared library outside the loader's folders names the module's libdir as
# its run path, as BUILDING.md says a user's program does, and is run
# without LD_LIBRARY_PATH (a DLL is looked for in the prefix's bin). First
# the module must name itself decimal, at VERSION, and give the header's
# folder, the library LIBRARY and, when SHARED, DECIMAL_SHARED: nothing more.
function(pkg_config output)
    execute_process(COMMAND "${PKG_CONFIG}" ${ARGN}
        OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # pkg-config quotes as a shell does: a space in a path comes escaped.
    separate_arguments(answer UNIX_COMMAND "${answer}")
    set(${output} "${answer}" PARENT_SCOPE)
endfunction()
pkg_config(flags --cflags --libs decimal)
pkg_config(libdir --variable=libdir decimal)
pkg_config(includedir --variable=includedir decimal)
pkg_config(version --modversion decimal)
execute_process(COMMAND "${PKG_CONFIG}" --list-all
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
set(expected "-I${includedir}")
if(SHARED)
    list(APPEND expected -DDECIMAL_SHARED)
endif()
list(APPEND expected "-L${libdir}" "-l${LIBRARY}")
if(NOT listing MATCHES "(^|\n)decimal +decimal - ")
    message(FATAL_ERROR "pkg-config --list-all shows no module decimal named decimal")
endif()
if(NOT version STREQUAL VERSION OR NOT flags STREQUAL expected)
    message(FATAL_ERROR "decimal.pc gives version \"${version}\" and \"${flags}\", "
        "not ${VERSION} and \"${expected}\"")
endif()

separate_arguments(compiler UNIX_COMMAND "${COMPILER}")
set(program "${BINARY_DIR}/pkg-config-line${EXECUTABLE_SUFFIX}")
set(run_path)
if(SHARED)
    set(run_path "-Wl,-rpath,${libdir}")
endif()
execute_process(COMMAND ${compiler} "${SOURCE}" ${flags} ${run_path} -o "${program}"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${COMPILER} ${SOURCE} ${flags} ${run_path} failed")
endif()
unset(ENV{LD_LIBRARY_PATH})
# Under Wine, a DLL is looked for beside the program or on WINEPATH: the
# prefix's bin, beside its lib.
set(ENV{WINEPATH} "${libdir}/../bin")
execute_process(COMMAND ${EMULATOR} "${program}" COMMAND_ERROR_IS_FATAL ANY)
