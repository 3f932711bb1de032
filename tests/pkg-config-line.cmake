# Builds SOURCE with the plain compiler line that a user of another build
# system writes: COMPILER (a command line, the compiler and this build's
# flags) and the flags that pkg-config gives for the module under
# PKG_CONFIG_PATH, into a program named with EXECUTABLE_SUFFIX. Then runs
# the result, behind EMULATOR when there is one, with the module's libdir on
# the loader's path for a shared library (for a DLL, its bin).
execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs decimal
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${PKG_CONFIG}" --variable=libdir decimal
    OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(compiler UNIX_COMMAND "${COMPILER}")
set(program "${BINARY_DIR}/pkg-config-line${EXECUTABLE_SUFFIX}")
execute_process(COMMAND ${compiler} "${SOURCE}" ${flags} -o "${program}"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${COMPILER} ${SOURCE} ${flags} failed")
endif()
set(ENV{LD_LIBRARY_PATH} "${libdir}")
# Under Wine, a DLL is looked for beside the program or on WINEPATH: the
# prefix's bin, beside its lib.
set(ENV{WINEPATH} "${libdir}/../bin")
execute_process(COMMAND ${EMULATOR} "${program}" COMMAND_ERROR_IS_FATAL ANY)
