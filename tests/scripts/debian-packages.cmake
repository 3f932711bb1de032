# Builds the Debian packages from SOURCE_DIR into OUTPUT (tools/
# debian-packages) and fails unless LINTIAN finds nothing to warn of, each
# package declares the Multi-Arch that lets it be installed beside another
# architecture's, the example the manual points to ships, the program is
# hardened as debian/rules asks (position independent, relocations
# read-only and bound at start: READELF), and the development package's
# module, under /usr, gives just -ldecimal (PKG_CONFIG). Given PACKAGES, a
# folder of packages built before, it checks those instead.
file(REMOVE_RECURSE "${OUTPUT}")
if(PACKAGES)
    file(GLOB built "${PACKAGES}/*.deb")
    file(COPY ${built} DESTINATION "${OUTPUT}")
else()
    execute_process(COMMAND "${SOURCE_DIR}/tools/debian-packages" "${OUTPUT}"
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${log}")
    endif()
endif()
file(GLOB packages "${OUTPUT}/*.deb")
execute_process(COMMAND "${LINTIAN}" --allow-root --fail-on error,warning --info ${packages}
    COMMAND_ERROR_IS_FATAL ANY)

# The development package's files are all in architecture-qualified or
# identical paths, so two architectures' copies go in side by side (cross
# builds); the program is one that any architecture's programs can call.
# Each sits in the archive's section for its kind, where a user looks.
set(packages libdecimal-dev decimal)
set(multi_arches same foreign)
set(sections libdevel utils)
foreach(package expected expected_section IN ZIP_LISTS packages multi_arches sections)
    file(GLOB deb "${OUTPUT}/${package}_*.deb")
    execute_process(COMMAND dpkg-deb --field "${deb}" Multi-Arch Section
        OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "Multi-Arch: ([^\n]*)" _ "${fields}")
    set(multi_arch "${CMAKE_MATCH_1}")
    string(REGEX MATCH "Section: ([^\n]*)" _ "${fields}")
    set(section "${CMAKE_MATCH_1}")
    if(NOT multi_arch STREQUAL expected OR NOT section STREQUAL expected_section)
        message(FATAL_ERROR "${package} has Multi-Arch \"${multi_arch}\" and Section "
            "\"${section}\", not ${expected} and ${expected_section}")
    endif()
    execute_process(COMMAND dpkg-deb --extract "${deb}" "${OUTPUT}/root"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Each package carries the licence's terms, in its copyright file.
foreach(package IN LISTS packages)
    file(READ "${OUTPUT}/root/usr/share/doc/${package}/copyright" copyright)
    if(NOT copyright MATCHES "Permission is hereby granted, free of charge")
        message(FATAL_ERROR "${package}'s copyright file carries no licence")
    endif()
endforeach()

# The example the manual points to, in the development package's documents.
foreach(example IN ITEMS interrupt_example.c interrupt_example.h)
    if(NOT EXISTS "${OUTPUT}/root/usr/share/doc/libdecimal-dev/examples/${example}")
        message(FATAL_ERROR "libdecimal-dev does not ship the example ${example}")
    endif()
endforeach()

set(program "${OUTPUT}/root/usr/bin/decimal")
execute_process(COMMAND "${READELF}" --dynamic --program-headers --wide "${program}"
    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
foreach(mark IN ITEMS "FLAGS_1\\)[^\n]* NOW" "FLAGS_1\\)[^\n]* PIE" "GNU_RELRO")
    if(NOT headers MATCHES "${mark}")
        message(FATAL_ERROR "the packaged program lacks ${mark}:\n${headers}")
    endif()
endforeach()

file(GLOB_RECURSE module "${OUTPUT}/root/usr/lib/*/pkgconfig/decimal.pc")
get_filename_component(module_dir "${module}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${module_dir}")
execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs decimal
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT flags STREQUAL "-ldecimal")
    message(FATAL_ERROR "the packaged decimal.pc gives \"${flags}\", not \"-ldecimal\"")
endif()
