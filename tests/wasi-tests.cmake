# Under node's WASI: the routine's cases through the small runner
# (runner-tests.cmake: the tables, the sequences, the sampled slice's parts
# and the full sweep's shards); the program launched into a pipe, into a
# file, with arguments and with its output lost; and the bare module loaded
# from JavaScript. node reopens a closed output on /dev/null before the
# program starts, so that loss is the one a program cannot see there.
include(runner-tests.cmake)
decimal_add_runner_tests(Runner LIBRARIES decimal::decimal)

decimal_add_launch_tests(LOST full no-reader)

add_test(NAME Module.FromJavaScript
    COMMAND "${DECIMAL_NODE}" "${CMAKE_CURRENT_SOURCE_DIR}/module_test.mjs"
        "$<TARGET_FILE:decimal_module>")
