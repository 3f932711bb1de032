# Fails unless every size that the READMEs, the manual and the package's
# description give for the routine's area, or for a caller's copy of its
# text, is the size of the area in LIBRARY as built, and the longest text's
# length the manual gives one less.
execute_process(COMMAND "${NM}" --print-size --demangle --defined-only "${LIBRARY}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\n[0-9a-f]+ ([0-9a-f]+) [dD] [^\n]*conversion_area\n" _ "\n${listing}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${LIBRARY} has no conversion_area among its data:\n${listing}")
endif()
math(EXPR area_size "0x${CMAKE_MATCH_1}")

# A caller's copy holds the whole area; the longest text fills all of it but
# the ending zero byte.
math(EXPR longest_text "${area_size} - 1")
set(size_phrase "[0-9]+-byte (area|buffer)|[0-9]+ bytes of initialised RAM|area of [0-9]+ bytes|kept\\[[0-9]+\\]|[0-9]+ bytes of RAM and [0-9]+ of flash")
set(length_phrase "has [0-9]+ characters")
foreach(document IN ITEMS README.md bench/README.md convert/int_to_decimal.3 debian/control)
    file(READ "${SOURCE_DIR}/${document}" text)
    string(REGEX REPLACE "\n *" " " text "${text}")
    string(REGEX MATCHALL "${size_phrase}" phrases "${text}")
    if(NOT phrases)
        message(FATAL_ERROR "${document} gives no size of the area; this check looks for: ${size_phrase}")
    endif()
    string(REGEX MATCHALL "${length_phrase}" lengths "${text}")
    foreach(phrase IN LISTS phrases lengths)
        set(expected ${area_size})
        if(phrase MATCHES "^${length_phrase}$")
            set(expected ${longest_text})
        endif()
        string(REGEX MATCHALL "[0-9]+" sizes "${phrase}")
        foreach(size IN LISTS sizes)
            if(NOT size EQUAL expected)
                message(FATAL_ERROR "${document} says \"${phrase}\"; the area is ${area_size} bytes")
            endif()
        endforeach()
    endforeach()
endforeach()
