cmake_minimum_required(VERSION 3.25)
# Fails unless the package's version file (VERSION_FILE), built at VERSION
# for BUILT_TRIPLET, BUILT_PROCESSOR and BUILT_POINTER bytes, answers each
# find_package request below as it should: a request for one version takes
# its major's releases from it on, EXACT only the release itself, a range
# what it spans; a caller for another processor or pointer width is refused.
string(REGEX MATCHALL "[0-9]+" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
math(EXPR next_major "${major} + 1")
math(EXPR next_minor "${minor} + 1")
# major.minor is the release itself when its patch number is 0.
set(short_exact FALSE)
if("${major}.${minor}" VERSION_EQUAL VERSION)
    set(short_exact TRUE)
endif()

# Request (or MIN...MAX, <MAX for an excluded end), the caller's triplet (a
# build for Windows has none: then the processor is compared), processor and
# pointer width, then what the file must set: compatible, exact, unsuitable.
set(here "${BUILT_TRIPLET}|${BUILT_PROCESSOR}|${BUILT_POINTER}")
set(cases
    "${major}.${minor}|${here}|TRUE|${short_exact}|FALSE"
    "${VERSION}|${here}|TRUE|TRUE|FALSE"
    "${major}.${next_minor}|${here}|FALSE|FALSE|FALSE"
    "${next_major}.0|${here}|FALSE|FALSE|FALSE"
    "${major}.0...<${next_major}.0|${here}|TRUE|FALSE|FALSE"
    "${next_major}.0...${next_major}.9|${here}|FALSE|FALSE|FALSE"
    "|${here}|TRUE|FALSE|FALSE"
    "|${BUILT_TRIPLET}|${BUILT_PROCESSOR}|2|TRUE|FALSE|TRUE"
    "|other-${BUILT_TRIPLET}|other-${BUILT_PROCESSOR}|${BUILT_POINTER}|TRUE|FALSE|TRUE")
if(major GREATER 0)
    math(EXPR previous_major "${major} - 1")
    list(APPEND cases "${previous_major}.9|${here}|FALSE|FALSE|FALSE")
endif()

function(answer request triplet processor pointer)
    set(CMAKE_LIBRARY_ARCHITECTURE "${triplet}")
    set(CMAKE_SYSTEM_PROCESSOR "${processor}")
    set(CMAKE_SIZEOF_VOID_P "${pointer}")
    if(request MATCHES "^(.*)\\.\\.\\.(<?)(.*)$")
        set(PACKAGE_FIND_VERSION_RANGE "${request}")
        set(PACKAGE_FIND_VERSION_MIN "${CMAKE_MATCH_1}")
        set(PACKAGE_FIND_VERSION_MAX "${CMAKE_MATCH_3}")
        set(PACKAGE_FIND_VERSION_RANGE_MAX INCLUDE)
        if(CMAKE_MATCH_2)
            set(PACKAGE_FIND_VERSION_RANGE_MAX EXCLUDE)
        endif()
        set(request "${PACKAGE_FIND_VERSION_MIN}")
    endif()
    set(PACKAGE_FIND_VERSION "${request}")
    string(REGEX MATCH "^[0-9]+" PACKAGE_FIND_VERSION_MAJOR "${request}")
    foreach(outcome IN ITEMS COMPATIBLE EXACT UNSUITABLE)
        set(PACKAGE_VERSION_${outcome} FALSE)
    endforeach()
    include("${VERSION_FILE}")
    set(answer
        "${PACKAGE_VERSION_COMPATIBLE}|${PACKAGE_VERSION_EXACT}|${PACKAGE_VERSION_UNSUITABLE}"
        PARENT_SCOPE)
endfunction()

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields request triplet processor pointer)
    string(REPLACE ";" "|" expected "${fields}")
    answer("${request}" "${triplet}" "${processor}" "${pointer}")
    if(NOT answer STREQUAL expected)
        message(FATAL_ERROR "asked for \"${request}\" by a caller for ${triplet} ${processor}, "
            "${pointer}-byte pointers, the version file answers compatible|exact|unsuitable "
            "${answer}, not ${expected}")
    endif()
endforeach()
