# Fails unless the package installed at PREFIX, built for PROCESSOR, refuses
# a caller that builds for another processor, and says for which it was
# built and for which the caller asked. The caller enables no language, so
# no compiler for that processor is needed.
cmake_minimum_required(VERSION 3.25)
set(other aarch64)
if(PROCESSOR STREQUAL "aarch64")
    set(other x86_64)
endif()
set(caller "${BINARY_DIR}/caller")
file(REMOVE_RECURSE "${caller}")
file(WRITE "${caller}/CMakeLists.txt" [[
cmake_minimum_required(VERSION 3.25)
project(caller NONE)
find_package(decimal CONFIG REQUIRED)
]])
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${caller}" -B "${caller}/build" -DCMAKE_SYSTEM_NAME=Linux
        "-DCMAKE_SYSTEM_PROCESSOR=${other}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT failed OR NOT output MATCHES "for ${PROCESSOR}, not ${other}")
    message(FATAL_ERROR "a caller for ${other} was not refused for ${PROCESSOR}'s package "
        "with both named:\n${output}")
endif()
