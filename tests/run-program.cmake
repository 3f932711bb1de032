# Runs PROGRAM (a list: the emulator's command, if any, then the program and
# its arguments) with its standard output into a pipe, or into a file when
# INTO_FILE is true, and fails unless the output and the exit status are
# exactly those of program-expectations.cmake. LD_LIBRARY_PATH is unset, so
# that a program linked with a shared library finds it by its own RUNPATH.
# For the launches that the process test cannot make: an installed program,
# or one on a microcontroller.
include("${CMAKE_CURRENT_LIST_DIR}/program-expectations.cmake")
unset(ENV{LD_LIBRARY_PATH})
if(INTO_FILE)
    string(RANDOM suffix)
    set(output_file "${CMAKE_CURRENT_BINARY_DIR}/program-output-${suffix}")
    execute_process(COMMAND ${PROGRAM} OUTPUT_FILE "${output_file}" RESULT_VARIABLE status)
    file(READ "${output_file}" output)
    file(REMOVE "${output_file}")
else()
    execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE output RESULT_VARIABLE status)
endif()
if(NOT output STREQUAL decimal_expected_text OR NOT status STREQUAL decimal_expected_status)
    message(FATAL_ERROR "expected \"${decimal_expected_text}\" and status ${decimal_expected_status}; "
        "${PROGRAM} wrote \"${output}\" and ended with ${status}")
endif()
