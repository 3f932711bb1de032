# Runs the board test's CHECK (a fault, an unexpected interrupt) under
# EMULATOR and passes only if the run ends at once with a failing status: one
# that goes on, ends with success or hangs fails.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -append "${CHECK}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "after the ${CHECK}, the run ended with \"${status}\", not a failure: "
        "${output}${errors}")
endif()
message(STATUS "after the ${CHECK}, the run failed with status ${status}")
