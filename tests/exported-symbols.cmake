# Fails unless the library LIBRARY defines int_to_decimal as an external
# symbol and nothing named conversion_area: the area is the routine's alone.
execute_process(COMMAND "${NM}" --extern-only --defined-only "${LIBRARY}"
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
if(NOT symbols MATCHES "int_to_decimal")
    message(FATAL_ERROR "${LIBRARY} does not define int_to_decimal:\n${symbols}")
endif()
if(symbols MATCHES "conversion_area")
    message(FATAL_ERROR "${LIBRARY} makes conversion_area visible:\n${symbols}")
endif()
