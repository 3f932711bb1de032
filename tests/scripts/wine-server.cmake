# Starts Wine's server and its background services before the tests that run
# under Wine (ACTION start), or stops them after (ACTION stop). SERVER is the
# command that runs wineserver and WINE the one that runs a program, both in
# the tests' Wine environment. Started by a test's own Wine program, the
# services would inherit its output and hold its CTest slot until they ended;
# started here, their output goes nowhere. Left running by an interrupted
# run, they end two minutes after the last program.
set(nowhere INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(ACTION STREQUAL "start")
    # A server already running for the prefix is left to serve.
    execute_process(COMMAND ${SERVER} --persistent=120 ${nowhere})
    execute_process(COMMAND ${WINE} wineboot ${nowhere} COMMAND_ERROR_IS_FATAL ANY)
elseif(ACTION STREQUAL "stop")
    execute_process(COMMAND ${SERVER} --kill ${nowhere})
    execute_process(COMMAND ${SERVER} --wait ${nowhere})
else()
    message(FATAL_ERROR "ACTION is start or stop, not \"${ACTION}\"")
endif()
