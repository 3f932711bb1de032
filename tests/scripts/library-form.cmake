# Fails unless LIBRARY holds the routine in the form FORM: "small", under
# 1024 bytes of code, as the form for size is (one loop and a reversal, some
# 400 bytes even unoptimised), or "fast", at least that, as the form for
# speed's unrolled paths are. Which form a build takes sets the sizes and the
# speeds that the documents give for it.
execute_process(COMMAND "${NM}" --size-sort -S "${LIBRARY}" OUTPUT_VARIABLE listing
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-fA-F]+ [tT] " sizes "${listing}")
set(code 0)
foreach(size IN LISTS sizes)
    string(REGEX REPLACE " [tT] $" "" size "${size}")
    math(EXPR code "${code} + 0x${size}")
endforeach()
set(bound 1024)
if(NOT (FORM STREQUAL "small" AND code LESS bound OR FORM STREQUAL "fast" AND NOT code LESS bound))
    message(FATAL_ERROR "${LIBRARY} holds ${code} bytes of code: not the ${FORM} form")
endif()
