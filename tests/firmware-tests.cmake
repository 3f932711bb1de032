# On a microcontroller, under the emulator: the routine's cases through the
# small runner (runner-tests.cmake), and the program launched into a
# pipe, into a file and with arguments. The emulator takes a program's
# arguments as one -append option after its path.
string(REPLACE ";" "$<SEMICOLON>" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")

# Both forms of the routine through the runner: the library as the board
# builds it, for size (Runner.*), and the form for speed (FastRunner.*).
include(runner-tests.cmake)
decimal_add_runner_tests(Runner ARGUMENTS_OPTION -append
    LIBRARIES decimal::decimal decimal_startup)
decimal_add_runner_tests(FastRunner ARGUMENTS_OPTION -append
    LIBRARIES decimal_fast_form decimal_startup)

set(program ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:decimal_app>")
list(JOIN decimal_ignored_arguments " " ignored_arguments)
set(arguments -append "${ignored_arguments}")
decimal_add_program_test(Program.IntoPipe COMMAND ${program})
decimal_add_program_test(Program.IntoFile OUTPUT file COMMAND ${program})
decimal_add_program_test(Program.ManyArgumentsIntoPipe COMMAND ${program} ${arguments})
decimal_add_program_test(Program.ManyArgumentsIntoFile OUTPUT file COMMAND ${program} ${arguments})

# The example of converting where interrupts convert too, with a timer that
# converts in its handler.
decimal_add_test_program(decimal_interrupt_test interrupt_test.c decimal::decimal decimal_startup)
target_sources(decimal_interrupt_test PRIVATE "${PROJECT_SOURCE_DIR}/examples/interrupt_example.c")
target_include_directories(decimal_interrupt_test PRIVATE "${PROJECT_SOURCE_DIR}/examples")
set_target_properties(decimal_interrupt_test PROPERTIES
    CROSSCOMPILING_EMULATOR "${decimal_counting_emulator}")
add_test(NAME Example.CriticalSection COMMAND decimal_interrupt_test)

# The board itself: the stack where the toolchain file declares RAM, and a
# fault or an unexpected interrupt ending the run at once with a failure.
decimal_add_test_program(decimal_board_test board_test.c decimal_startup)
target_compile_definitions(decimal_board_test PRIVATE DECIMAL_RAM_ORIGIN=${decimal_ram_origin}
    DECIMAL_RAM_SIZE=${decimal_ram_bytes} DECIMAL_RAM_FILL=${decimal_ram_fill}
    DECIMAL_MOST_ARGUMENTS=${decimal_most_arguments})
add_test(NAME Board.Stack COMMAND decimal_board_test -append stack)
add_test(NAME Board.RamFill COMMAND decimal_board_test -append fill)
add_test(NAME Board.Zeroed COMMAND decimal_board_test -append zeroed)
# Four words more than start-up's table holds.
set(words arguments)
math(EXPR last_word "${decimal_most_arguments} + 4")
foreach(word RANGE 2 ${last_word})
    string(APPEND words " ${word}")
endforeach()
add_test(NAME Board.Arguments COMMAND decimal_board_test -append "${words}")
# Each check, with what the failure names: on Arm the exception's number
# (a trap escalates to HardFault, 3; PendSV is 14; interrupt request 0 is
# 16), on RISC-V mcause (an illegal instruction, 2; the machine software
# interrupt). An AVR has no instruction that faults.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "arm")
    set(failing_checks "trap:exception 0x00000003" "interrupt:exception 0x0000000e"
        "irq:exception 0x00000010" "lost-data:exception 0x0000000e")
    # A Cortex-M0 has no MPU to hold flash and RAM to the chip's.
    if(NOT decimal_cpu STREQUAL "cortex-m0")
        list(APPEND failing_checks "flash-write:exception 0x00000003"
            "past-ram:exception 0x00000003")
    endif()
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "riscv32")
    # A store access fault is 7, a load access fault 5.
    set(failing_checks "trap:exception 0x00000002" "interrupt:exception 0x80000003"
        "lost-data:exception 0x80000003" "flash-write:exception 0x00000007"
        "past-ram:exception 0x00000005")
    # The core has the M extension exactly where the toolchain file builds
    # for it: a multiply traps on the one without.
    if(decimal_march MATCHES "^rv32[a-z]*m")
        add_test(NAME Board.Multiply COMMAND decimal_board_test -append multiply)
    else()
        list(APPEND failing_checks "multiply:exception 0x00000002")
    endif()
else()
    set(failing_checks "interrupt:unexpected interrupt" "lost-data:unexpected interrupt")
endif()
foreach(check IN LISTS failing_checks)
    string(REPLACE ":" ";" check "${check}")
    list(GET check 0 name)
    list(GET check 1 expected)
    add_test(NAME Board.${name}
        COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:decimal_board_test>"
            "-DEMULATOR=${emulator}" "-DCHECK=${name}" "-DEXPECTED=${expected}"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/board-fails-run.cmake")
endforeach()

# The checker of those runs, told to expect an exception that none names;
# on the AVR, the runner given a simulator that sends no status record, as a
# program that crashes or hangs does not.
list(GET failing_checks 0 check)
string(REGEX REPLACE ":.*" "" check "${check}")
decimal_add_checker_test(BoardFailsRun.OtherException
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:decimal_board_test>"
        "-DEMULATOR=${emulator}" "-DCHECK=${check}" "-DEXPECTED=no such exception"
        -P "${CMAKE_CURRENT_SOURCE_DIR}/scripts/board-fails-run.cmake"
    EXPECTED "after the ${check}, the run failed without naming no such exception")
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "avr")
    decimal_add_checker_test(SimavrRun.NoStatus
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --simavr true "$<TARGET_FILE:decimal_app>"
        EXPECTED "ended with no exit status")
    # And it passes the whole status and the output on.
    decimal_add_checker_test(SimavrRun.WholeStatus
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR}
            --simavr "${CMAKE_CURRENT_SOURCE_DIR}/known-bad/simavr-stand-in.py"
            "$<TARGET_FILE:decimal_app>"
        STATUS 42 EXPECTED "^-3$")
endif()

# The form for speed, as the boards' cost tables build it beside the library.
decimal_add_form_test(Library.FastForm "$<TARGET_OBJECTS:decimal_fast_form>" FORM fast)

# A fault ends a run at once, but a program that loops would hold the
# emulator: no run here may take more than a few minutes.
get_property(firmware_tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${firmware_tests} PROPERTIES TIMEOUT 300)
