# Fails unless the symbol table of OBJECT, as OBJDUMP prints it, has a line
# that names SYMBOL and matches the regex LINE (any line naming it, when
# LINE is not given): what a caller's or a parent's object holds of the
# routine, as the header declares it.
execute_process(COMMAND "${OBJDUMP}" -t "${OBJECT}" OUTPUT_VARIABLE table
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]*[ \t]${SYMBOL}\n" lines "${table}")
set(found FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "${LINE}")
        set(found TRUE)
    endif()
endforeach()
if(NOT found)
    message(FATAL_ERROR "${OBJECT} has no symbol ${SYMBOL} matching \"${LINE}\":\n${table}")
endif()
