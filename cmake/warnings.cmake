option(DECIMAL_WARNINGS "Compile this project's own targets with its warning flags" OFF)

# The flags a compiler's frontend takes: MSVC's (cl, and clang-cl, which
# CMake names Clang) or GNU's (g++, clang++).
if(MSVC)
    set(decimal_warning_flags /W4)
else()
    set(decimal_warning_flags
        -Wall -Wextra -Wpedantic -Wformat=2 -Wconversion -Wsign-conversion -Wshadow)
endif()

# The flags are private to each target, so a parent project that adds this one
# never inherits them.
function(decimal_target_warnings target)
    if(DECIMAL_WARNINGS)
        target_compile_options(${target} PRIVATE ${decimal_warning_flags})
    endif()
endfunction()
