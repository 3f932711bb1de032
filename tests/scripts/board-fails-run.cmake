# Runs the board test's CHECK (a fault, an unexpected interrupt) under
# EMULATOR and passes only if the run ends at once with a failing status and
# names the exception EXPECTED: one that goes on, ends with success, hangs or
# fails through another exception (a handler missing from the vector table)
# fails. Such a run takes well under a second: one that hangs fails after
# ten, not at the tests' time limit.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -append "${CHECK}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 10)
if(NOT status MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "after the ${CHECK}, the run ended with \"${status}\", not a failure: "
        "${output}${errors}")
endif()
if(NOT "${output}${errors}" MATCHES "${EXPECTED}")
    message(FATAL_ERROR "after the ${CHECK}, the run failed without naming ${EXPECTED}: "
        "${output}${errors}")
endif()
message(STATUS "after the ${CHECK}, the run failed with status ${status}")
