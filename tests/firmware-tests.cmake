# On a microcontroller, under the emulator: the routine's cases through a
# small runner over the suites' own tables, and the program launched into a
# pipe, into a file and with arguments. The emulator takes a program's
# arguments as one -append option after its path.
string(REPLACE ";" "$<SEMICOLON>" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")

# The sampled slice and the full sweep come in as many parts as the host's
# suites split them into.
file(STRINGS conversion_cases.h part_counts REGEX "constexpr int (sampled_part|shard)_count = ")
string(REGEX REPLACE ".*sampled_part_count = ([0-9]+).*" "\\1" sampled_part_count "${part_counts}")
string(REGEX REPLACE ".*shard_count = ([0-9]+).*" "\\1" shard_count "${part_counts}")
math(EXPR last_sampled_part "${sampled_part_count} - 1")
math(EXPR last_shard "${shard_count} - 1")

# Both forms of the routine through the runner: the library as the board
# builds it, for size (Runner.*), and the form for speed (FastRunner.*).
set(runner_names Runner FastRunner)
set(runner_libraries decimal::decimal decimal_fast_form)
foreach(name library IN ZIP_LISTS runner_names runner_libraries)
    string(TOLOWER "decimal_firmware_${name}" runner)
    decimal_add_test_program(${runner} firmware_runner.cpp ${library} decimal_startup)
    if(DECIMAL_SAMPLED_STRIDE)
        target_compile_definitions(${runner} PRIVATE DECIMAL_SAMPLED_STRIDE=${DECIMAL_SAMPLED_STRIDE})
    endif()
    foreach(part IN ITEMS tables sequences)
        add_test(NAME ${name}.${part} COMMAND ${runner} -append ${part})
    endforeach()
    foreach(part RANGE ${last_sampled_part})
        add_test(NAME ${name}.sampled.${part} COMMAND ${runner} -append "sampled ${part}")
    endforeach()
    foreach(shard RANGE ${last_shard})
        add_test(NAME ${name}.shard.${shard} COMMAND ${runner} -append "shard ${shard}")
        set_tests_properties(${name}.shard.${shard} PROPERTIES LABELS exhaustive)
    endforeach()
endforeach()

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
target_compile_definitions(decimal_board_test PRIVATE
    DECIMAL_RAM_ORIGIN=${decimal_ram_origin} DECIMAL_RAM_SIZE=${decimal_ram_bytes})
add_test(NAME Board.Stack COMMAND decimal_board_test -append stack)
# Each check, with what the failure names: on Arm the exception's number
# (a trap escalates to HardFault, 3; PendSV is 14), on RISC-V mcause (an
# illegal instruction, 2; the machine software interrupt). An AVR has no
# instruction that faults.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "arm")
    set(failing_checks "trap:exception 0x00000003" "interrupt:exception 0x0000000e")
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "riscv32")
    set(failing_checks "trap:exception 0x00000002" "interrupt:exception 0x80000003")
else()
    set(failing_checks "interrupt:unexpected interrupt")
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

# A fault ends a run at once, but a program that loops would hold the
# emulator: no run here may take more than a few minutes.
get_property(firmware_tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${firmware_tests} PROPERTIES TIMEOUT 300)
