# The routine's cases where GoogleTest does not fit, through the small runner
# over the suites' own tables: a microcontroller's RAM, or WebAssembly with
# no C++ library.

# The sampled slice and the full sweep come in as many parts as the host's
# suites split them into.
file(STRINGS conversion_cases.h part_counts REGEX "constexpr int (sampled_part|shard)_count = ")
string(REGEX REPLACE ".*sampled_part_count = ([0-9]+).*" "\\1" sampled_part_count "${part_counts}")
string(REGEX REPLACE ".*shard_count = ([0-9]+).*" "\\1" shard_count "${part_counts}")
math(EXPR last_sampled_part "${sampled_part_count} - 1")
math(EXPR last_shard "${shard_count} - 1")

# Tests NAME.tables, NAME.sequences, NAME.sampled.N and NAME.shard.N (the full
# sweep, labelled exhaustive), each a run of a runner linked with LIBRARIES.
# Where the emulator takes a program's arguments as one option,
# ARGUMENTS_OPTION names it.
function(decimal_add_runner_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 runner "" "ARGUMENTS_OPTION" "LIBRARIES")
    string(TOLOWER "decimal_${name}" runner)
    decimal_add_test_program(${runner} small_runner.cpp ${runner_LIBRARIES})
    if(DECIMAL_SAMPLED_STRIDE)
        target_compile_definitions(${runner} PRIVATE DECIMAL_SAMPLED_STRIDE=${DECIMAL_SAMPLED_STRIDE})
    endif()
    set(parts tables sequences)
    foreach(part RANGE ${last_sampled_part})
        list(APPEND parts "sampled ${part}")
    endforeach()
    foreach(shard RANGE ${last_shard})
        list(APPEND parts "shard ${shard}")
    endforeach()
    foreach(part IN LISTS parts)
        if(runner_ARGUMENTS_OPTION)
            set(arguments ${runner_ARGUMENTS_OPTION} "${part}")
        else()
            string(REPLACE " " ";" arguments "${part}")
        endif()
        string(REPLACE " " "." part_name "${part}")
        add_test(NAME ${name}.${part_name} COMMAND ${runner} ${arguments})
        if(part MATCHES "^shard ")
            set_tests_properties(${name}.${part_name} PROPERTIES LABELS exhaustive)
        endif()
    endforeach()
endfunction()
