# On a microcontroller, under the emulator: the routine's cases through a
# small runner over the suites' own tables, and the program launched into a
# pipe, into a file and with arguments. The emulator takes a program's
# arguments as one -append option after its path.
decimal_add_test_program(decimal_firmware_runner firmware_runner.cpp
    decimal::decimal decimal_startup)
foreach(part IN ITEMS tables sequences sampled)
    add_test(NAME Runner.${part} COMMAND decimal_firmware_runner -append ${part})
endforeach()
foreach(shard RANGE 31)
    add_test(NAME Runner.shard.${shard} COMMAND decimal_firmware_runner -append "shard ${shard}")
    set_tests_properties(Runner.shard.${shard} PROPERTIES LABELS exhaustive)
endforeach()

set(program ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:decimal_app>")
set(arguments -append "-h --help %s%n%d%% -345678910")
decimal_add_program_test(Program.IntoPipe COMMAND ${program})
decimal_add_program_test(Program.IntoFile INTO_FILE COMMAND ${program})
decimal_add_program_test(Program.ManyArgumentsIntoPipe COMMAND ${program} ${arguments})
decimal_add_program_test(Program.ManyArgumentsIntoFile INTO_FILE COMMAND ${program} ${arguments})
