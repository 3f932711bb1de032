# What a Windows program or DLL carries beyond its code.
enable_language(RC)

# The copyright line of the licence, for the version resource.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" decimal_copyright REGEX "^Copyright ")

# Gives TARGET, a program or a DLL, a version resource from the project's
# version and, in a build that keeps no debugging information, strips it:
# MinGW-w64 links the DWARF of its runtime's objects into every file.
function(decimal_windows_binary target description)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(decimal_file_type "0x1  // VFT_APP")
    else()
        set(decimal_file_type "0x2  // VFT_DLL")
    endif()
    set(decimal_target ${target})
    set(decimal_file_description "${description}")
    file(READ "${PROJECT_SOURCE_DIR}/cmake/version.rc.in" resource)
    string(CONFIGURE "${resource}" resource @ONLY)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}-$<CONFIG>.rc")
    file(GENERATE OUTPUT "${output}" CONTENT "${resource}")
    target_sources(${target} PRIVATE "${output}")
    if(MINGW)
        target_link_options(${target} PRIVATE $<$<CONFIG:Release,MinSizeRel>:LINKER:--strip-all>)
    endif()
endfunction()
