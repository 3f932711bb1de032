# Runs PROGRAM (a list: the emulator's command, if any, then the program and
# its arguments) with its standard output where OUTPUT says: a pipe (the
# default), a file, /dev/full, closed, or a pipe whose reader has gone
# (through without-reader.py, run by PYTHON). Into a pipe or a file it fails
# unless the output and the exit status are exactly those of
# program-expectations.cmake; where the output is lost, unless the status is
# the one for lost output there. LD_LIBRARY_PATH is unset, so that a program
# linked with a shared library finds it by its own RUNPATH. For the launches
# that the process test cannot make: an installed program, one on a
# microcontroller or on Windows.
include("${CMAKE_CURRENT_LIST_DIR}/../program-expectations.cmake")
unset(ENV{LD_LIBRARY_PATH})
if(OUTPUT STREQUAL "file")
    string(RANDOM suffix)
    set(output_file "${CMAKE_CURRENT_BINARY_DIR}/program-output-${suffix}")
    execute_process(COMMAND ${PROGRAM} OUTPUT_FILE "${output_file}" RESULT_VARIABLE status)
    file(READ "${output_file}" output)
    file(REMOVE "${output_file}")
elseif(NOT OUTPUT OR OUTPUT STREQUAL "pipe")
    execute_process(COMMAND ${PROGRAM} OUTPUT_VARIABLE output RESULT_VARIABLE status)
else()
    if(OUTPUT STREQUAL "full")
        execute_process(COMMAND ${PROGRAM} OUTPUT_FILE /dev/full RESULT_VARIABLE status)
    elseif(OUTPUT STREQUAL "closed")
        execute_process(COMMAND sh -c "exec \"$@\" >&-" sh ${PROGRAM} RESULT_VARIABLE status)
    elseif(OUTPUT STREQUAL "no-reader")
        execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/without-reader.py"
            ${PROGRAM} RESULT_VARIABLE status)
    else()
        message(FATAL_ERROR "OUTPUT is pipe, file, full, closed or no-reader, not \"${OUTPUT}\"")
    endif()
    if(NOT status STREQUAL decimal_lost_output_status)
        message(FATAL_ERROR "with its output lost (${OUTPUT}), expected status "
            "${decimal_lost_output_status}; ${PROGRAM} ended with ${status}")
    endif()
    return()
endif()
if(NOT output STREQUAL decimal_expected_text OR NOT status STREQUAL decimal_expected_status)
    message(FATAL_ERROR "expected \"${decimal_expected_text}\" and status ${decimal_expected_status}; "
        "${PROGRAM} wrote \"${output}\" and ended with ${status}")
endif()
