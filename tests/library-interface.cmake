# Fails unless a caller of the library gets nothing from it but the header's
# folder: no compile option, definition, feature or link option, hosted or on
# a microcontroller (where the library's -ffreestanding stays its own).
# INTERFACE is a file that sets each usage requirement, as the build has it.
include("${INTERFACE}")
foreach(requirement IN ITEMS COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FEATURES LINK_OPTIONS)
    if(NOT "${${requirement}}" STREQUAL "")
        message(FATAL_ERROR "the library passes its callers INTERFACE_${requirement}: ${${requirement}}")
    endif()
endforeach()
