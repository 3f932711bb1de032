# Fails unless PROGRAM's RUNPATH has no empty entry (which searches the
# working directory) and names only folders relative to the program
# ($ORIGIN), so that the tree can be moved; with NONE true, unless it has no
# RUNPATH at all.
execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\n *(RUNPATH|RPATH) +([^\n]*)" entry "${headers}")
set(runpath "${CMAKE_MATCH_2}")
if(NONE)
    if(entry)
        message(FATAL_ERROR "${PROGRAM} has the RUNPATH ${runpath}; it should have none")
    endif()
    return()
endif()
if(NOT entry OR runpath MATCHES "^:|::|:$")
    message(FATAL_ERROR "${PROGRAM} has the RUNPATH \"${runpath}\", with an empty entry or none")
endif()
string(REPLACE ":" ";" folders "${runpath}")
foreach(folder IN LISTS folders)
    if(NOT folder MATCHES "^\\$ORIGIN(/|$)")
        message(FATAL_ERROR "${PROGRAM} has the RUNPATH ${runpath}, not relative to itself")
    endif()
endforeach()
