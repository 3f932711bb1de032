# Fails unless a caller of the library gets nothing from it but the header's
# folder and, from a shared library, DECIMAL_SHARED: no other compile option,
# definition, feature or link option, hosted or on a microcontroller (where
# the library's -ffreestanding stays its own). INTERFACE is a file that sets
# each usage requirement, as the build has it, and SHARED whether the
# library is shared.
include("${INTERFACE}")
set(expected_COMPILE_DEFINITIONS)
if(SHARED)
    set(expected_COMPILE_DEFINITIONS DECIMAL_SHARED)
endif()
foreach(requirement IN ITEMS COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FEATURES LINK_OPTIONS)
    if(NOT "${${requirement}}" STREQUAL "${expected_${requirement}}")
        message(FATAL_ERROR "the library passes its callers INTERFACE_${requirement} "
            "\"${${requirement}}\", not \"${expected_${requirement}}\"")
    endif()
endforeach()
