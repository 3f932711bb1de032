# Runs COMMAND, a checker given a case it exists to catch, and fails unless
# the checker fails, with a status of its own rather than a crash (STATUS,
# when given), and its output matches every regex of EXPECTED: a checker
# that warns and passes, or fails for another reason, fails here.
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE output ERROR_VARIABLE errors
    RESULT_VARIABLE status)
set(failure "a failure")
if(DEFINED STATUS)
    set(failure "status ${STATUS}")
endif()
if(NOT status MATCHES "^[1-9][0-9]*$" OR DEFINED STATUS AND NOT status STREQUAL STATUS)
    message(FATAL_ERROR "the checker ended with \"${status}\", not ${failure}, given what it "
        "exists to catch: ${output}${errors}")
endif()
# CMake wraps a failure's message: matched with its lines joined.
string(REGEX REPLACE "[ \n]+" " " said "${output}${errors}")
foreach(expected IN LISTS EXPECTED)
    if(NOT said MATCHES "${expected}")
        message(FATAL_ERROR "the checker failed without saying \"${expected}\": "
            "${output}${errors}")
    endif()
endforeach()
