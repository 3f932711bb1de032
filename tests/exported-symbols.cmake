# Fails unless LIBRARY defines exactly one global symbol, int_to_decimal: the
# area and everything else stay the routine's own. A shared library is read
# through its dynamic table, which is what a program links against.
set(table "")
if(LIBRARY MATCHES "\\.so")
    set(table --dynamic)
endif()
execute_process(COMMAND "${NM}" ${table} --extern-only --defined-only --format=just-symbols
        "${LIBRARY}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
# An archive's listing names each member, with a colon, before its symbols.
string(REGEX REPLACE "[^\n]*:\n" "" symbols "${listing}")
string(STRIP "${symbols}" symbols)
if(NOT symbols STREQUAL "int_to_decimal")
    message(FATAL_ERROR "${LIBRARY} should define int_to_decimal alone; it defines:\n${symbols}")
endif()
