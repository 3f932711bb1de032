option(DECIMAL_WARNINGS "Compile this project's own targets with its warning flags" OFF)

set(decimal_warning_flags
    -Wall -Wextra -Wpedantic -Wformat=2 -Wconversion -Wsign-conversion -Wshadow)

# The flags are private to each target, so a parent project that adds this one
# never inherits them.
function(decimal_target_warnings target)
    if(DECIMAL_WARNINGS)
        target_compile_options(${target} PRIVATE
            "$<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:${decimal_warning_flags}>"
            "$<$<CXX_COMPILER_ID:MSVC>:/W4>")
    endif()
endfunction()
