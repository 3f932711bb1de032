# Fails unless LIBRARY defines exactly one global symbol, SYMBOL
# (int_to_decimal unless given; the area and everything else stay the
# routine's own), and, when it is an archive or an object, needs nothing from
# outside but what every toolchain brings, so that a C program or a firmware
# image links it with no C++ runtime or C library: on AVR libgcc's copy of
# .data, which the sign needs, the tables that the linker makes for
# position-independent code on 32-bit x86 and POWER, and the sanitizers'
# runtime in an instrumented build. No division or multiplication helper: a
# core without a divide instruction or a widening multiply divides by 10 in
# the routine itself. A shared library is read through its
# dynamic table, which is what a program links against; it must also be
# named SONAME, so that a patch release keeps linked programs working, and
# need nothing but the C library (and the sanitizers' runtime), whichever
# compiler linked it.
function(list_symbols variable)
    execute_process(COMMAND "${NM}" ${ARGN} --format=posix "${LIBRARY}"
        OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    # An archive's listing names each member, with a colon, before its symbols;
    # a symbol's name comes first on its line.
    string(REGEX REPLACE "[^\n]*:\n" "" listing "${listing}")
    string(REGEX REPLACE " [^\n]*" "" listing "${listing}")
    string(STRIP "${listing}" listing)
    set(${variable} "${listing}" PARENT_SCOPE)
endfunction()

# Fails when a line of the shared library's headers that starts with the
# regex PREFIX names what the regex ALLOWED does not match.
function(allow_only prefix allowed what)
    string(REGEX MATCHALL "\n${prefix}[^\n]*" named "${headers}")
    list(TRANSFORM named REPLACE "^\n${prefix}" "")
    list(FILTER named EXCLUDE REGEX "${allowed}")
    if(named)
        message(FATAL_ERROR "${LIBRARY} ${what}: ${named}")
    endif()
endfunction()

if(LIBRARY MATCHES "\\.(dll|so)")
    execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}" OUTPUT_VARIABLE headers
        COMMAND_ERROR_IS_FATAL ANY)
endif()
if(LIBRARY MATCHES "\\.dll$")
    # A DLL: the names of its export table, and the DLLs it imports from.
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t[^\n]*\n)*" names "${headers}")
    string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^\n]*" exports "${names}")
    list(TRANSFORM exports REPLACE "^\n\t\\[ *[0-9]+\\] " "")
    string(JOIN "\n" defined ${exports})
    allow_only("\tDLL Name: " "^(KERNEL32|msvcrt)\\.dll$" "imports more than KERNEL32 and msvcrt")
elseif(LIBRARY MATCHES "\\.so")
    list_symbols(defined --dynamic --extern-only --defined-only)
    string(REGEX MATCH "\n *SONAME +([^\n]*)" soname "${headers}")
    if(NOT CMAKE_MATCH_1 STREQUAL SONAME)
        message(FATAL_ERROR "${LIBRARY} is named \"${CMAKE_MATCH_1}\", not ${SONAME}")
    endif()
    allow_only(" *NEEDED +" "^lib(c|asan|ubsan)\\.so\\.[0-9]+$" "needs more than the C library")
else()
    list_symbols(defined --extern-only --defined-only)
    list_symbols(needed --undefined-only)
    string(REPLACE "\n" ";" unexpected "${needed}")
    list(FILTER unexpected EXCLUDE REGEX
        "^(__do_copy_data|_GLOBAL_OFFSET_TABLE_|\\.TOC\\.|__(a|ub)san_.*)$")
    if(unexpected)
        message(FATAL_ERROR "${LIBRARY} needs more than the toolchain brings:\n${needed}")
    endif()
endif()
# 32-bit x86 code reads the program counter through a hidden helper that
# every object defines, weakly, and the linker merges.
string(REGEX REPLACE "__x86\\.get_pc_thunk\\.[a-z]+\n*" "" defined "${defined}")
if(NOT SYMBOL)
    set(SYMBOL int_to_decimal)
endif()
if(NOT defined STREQUAL SYMBOL)
    message(FATAL_ERROR "${LIBRARY} should define ${SYMBOL} alone; it defines:\n${defined}")
endif()
