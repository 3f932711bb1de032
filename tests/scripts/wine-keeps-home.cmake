# Makes a fresh Wine prefix with WINE (the command that runs a Windows
# program), under a home folder of its own in SCRATCH, and fails unless that
# home and its XDG folders are still empty after, when Wine's server (SERVER)
# has ended: Wine has kept every file of its own in the build folder.
set(home "${SCRATCH}/home")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${home}")
set(ENV{HOME} "${home}")
set(ENV{XDG_CONFIG_HOME} "${home}/config")
set(ENV{XDG_DATA_HOME} "${home}/data")
set(ENV{XDG_CACHE_HOME} "${home}/cache")
# The prefix is a new one, in the scratch folder: making it is what writes
# the menus, file types and caches.
set(prefix "${SCRATCH}/prefix")
foreach(command IN ITEMS WINE SERVER)
    list(TRANSFORM ${command} REPLACE "^WINEPREFIX=.*" "WINEPREFIX=${prefix}"
        OUTPUT_VARIABLE ${command}_here)
    if(${command}_here STREQUAL ${command})
        message(FATAL_ERROR "${command} sets no WINEPREFIX: ${${command}}")
    endif()
endforeach()
set(nowhere INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
execute_process(COMMAND ${WINE_here} wineboot --init ${nowhere} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${SERVER_here} --wait ${nowhere})
if(NOT EXISTS "${prefix}/system.reg")
    message(FATAL_ERROR "Wine made no prefix in ${prefix}")
endif()
file(GLOB_RECURSE written LIST_DIRECTORIES true "${home}/*")
if(written)
    list(JOIN written "\n  " written)
    message(FATAL_ERROR "Wine wrote in the home folder it was given:\n  ${written}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
