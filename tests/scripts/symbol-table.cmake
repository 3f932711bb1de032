# Fails unless the symbol table of OBJECT, as LISTER prints it (a tool and
# its options: objdump -t, readelf -s), has a line that names SYMBOL and
# matches the regex LINE (any line naming it, when LINE is not given): what
# a caller's or a parent's object holds of the routine, as the header
# declares it.
execute_process(COMMAND ${LISTER} "${OBJECT}" OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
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
