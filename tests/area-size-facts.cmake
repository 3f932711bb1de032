# Fails unless every size that the READMEs and the manual give for the
# routine's area, or for a caller's copy of its text, is the size of the area
# in LIBRARY as built.
execute_process(COMMAND "${NM}" --print-size --demangle --defined-only "${LIBRARY}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\n[0-9a-f]+ ([0-9a-f]+) [dD] [^\n]*conversion_area\n" _ "\n${listing}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${LIBRARY} has no conversion_area among its data:\n${listing}")
endif()
math(EXPR area_size "0x${CMAKE_MATCH_1}")

set(size_phrase "[0-9]+-byte (area|buffer)|[0-9]+ bytes of initialised RAM|area of [0-9]+ bytes|kept\\[[0-9]+\\]")
foreach(document IN ITEMS README.md bench/README.md convert/int_to_decimal.3)
    file(READ "${SOURCE_DIR}/${document}" text)
    string(REGEX MATCHALL "${size_phrase}" phrases "${text}")
    if(NOT phrases)
        message(FATAL_ERROR "${document} gives no size of the area; this check looks for: ${size_phrase}")
    endif()
    foreach(phrase IN LISTS phrases)
        string(REGEX MATCH "[0-9]+" size "${phrase}")
        if(NOT size EQUAL area_size)
            message(FATAL_ERROR "${document} says \"${phrase}\"; the area is ${area_size} bytes")
        endif()
    endforeach()
endforeach()
