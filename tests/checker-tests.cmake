# Each checker given a known-bad case, which it must fail on, saying what is
# wrong: the fixtures in known-bad/ and files written here.
set(known_bad "${CMAKE_CURRENT_SOURCE_DIR}/known-bad")
set(scripts "${CMAKE_CURRENT_SOURCE_DIR}/scripts")

# run-program.cmake: a stand-in for the program with the wrong text or
# status, and one that ignores losing its output.
if(Python3_FOUND)
    function(add_run_program_case name text status output)
        decimal_add_checker_test(RunProgram.${name}
            COMMAND "${CMAKE_COMMAND}" -E env "STAND_IN_TEXT=${text}" "STAND_IN_STATUS=${status}"
                "${CMAKE_COMMAND}" "-DPROGRAM=${known_bad}/stand-in.py" "-DOUTPUT=${output}"
                "-DPYTHON=${Python3_EXECUTABLE}" -P "${scripts}/run-program.cmake"
            EXPECTED ${ARGN})
    endfunction()
    add_run_program_case(WrongText -345678901 10 pipe "wrote \"-345678901\" and ended with 10")
    add_run_program_case(WrongStatus -345678910 0 file "wrote \"-345678910\" and ended with 0")
    foreach(lost IN ITEMS full closed no-reader)
        add_run_program_case(LostUnnoticed.${lost} -345678910 10 ${lost}
            "with its output lost \\(${lost}\\), expected status [0-9]+; .* ended with 10")
    endforeach()
endif()

# library-symbols.cmake and runpath.cmake: a library that defines another
# symbol and needs the maths library, as an archive and as a shared library
# with an empty run path entry; and the project's library asked for a
# symbol it does not define.
add_library(decimal_known_bad_archive STATIC "${known_bad}/library.cpp")
add_library(decimal_known_bad_shared SHARED "${known_bad}/library.cpp")
set_target_properties(decimal_known_bad_shared PROPERTIES SOVERSION 1 SKIP_BUILD_RPATH ON)
target_link_options(decimal_known_bad_shared PRIVATE "LINKER:-rpath,/nowhere:")
function(add_symbols_case name library)
    cmake_parse_arguments(PARSE_ARGV 2 case "" "" "DEFINE;EXPECTED")
    decimal_add_checker_test(LibrarySymbols.${name}
        COMMAND "${CMAKE_COMMAND}" "-DNM=${CMAKE_NM}" "-DOBJDUMP=${CMAKE_OBJDUMP}"
            "-DLIBRARY=${library}" ${case_DEFINE} -P "${scripts}/library-symbols.cmake"
        EXPECTED ${case_EXPECTED})
endfunction()
add_symbols_case(NeedsMore "$<TARGET_FILE:decimal_known_bad_archive>"
    EXPECTED "needs more than the toolchain brings:.*sqrt")
add_symbols_case(OtherSymbol "$<TARGET_FILE:decimal_convert>" DEFINE -DSYMBOL=known_bad_root
    "-DSONAME=${decimal_soname}"
    EXPECTED "should define known_bad_root alone; it defines:.int_to_decimal")
set(shared "$<TARGET_FILE:decimal_known_bad_shared>")
add_symbols_case(OtherName "${shared}" DEFINE -DSONAME=libdecimal.so.1
    EXPECTED "is named \"libdecimal_known_bad_shared.so.1\", not libdecimal.so.1")
add_symbols_case(NeedsMoreShared "${shared}"
    DEFINE "-DSONAME=$<TARGET_SONAME_FILE_NAME:decimal_known_bad_shared>"
    EXPECTED "needs more than the C library: .*libm\\.so")
decimal_add_checker_test(Runpath.EmptyEntry
    COMMAND "${CMAKE_COMMAND}" "-DOBJDUMP=${CMAKE_OBJDUMP}" "-DPROGRAM=${shared}"
        -P "${scripts}/runpath.cmake"
    EXPECTED "has the RUNPATH \"/nowhere:\", with an empty entry")
decimal_add_checker_test(Runpath.NoneWanted
    COMMAND "${CMAKE_COMMAND}" "-DOBJDUMP=${CMAKE_OBJDUMP}" "-DPROGRAM=${shared}" -DNONE=ON
        -P "${scripts}/runpath.cmake"
    EXPECTED "has the RUNPATH /nowhere:; it should have none")

# library-interface.cmake: a requirement where none is expected.
set(interface "${CMAKE_CURRENT_BINARY_DIR}/known-bad-interface.txt")
file(WRITE "${interface}" "set(COMPILE_OPTIONS -fno-exceptions)\nset(SHARED 0)\n")
decimal_add_checker_test(LibraryInterface.ExtraOption
    COMMAND "${CMAKE_COMMAND}" "-DINTERFACE=${interface}" -P "${scripts}/library-interface.cmake"
    EXPECTED "passes its callers INTERFACE_COMPILE_OPTIONS \"-fno-exceptions\", not \"\"")

# library-form.cmake: the library taken for the form it is not.
decimal_add_checker_test(LibraryForm.TheOther
    COMMAND "${CMAKE_COMMAND}" "-DNM=${CMAKE_NM}" "-DLIBRARY=$<TARGET_FILE:decimal_convert>"
        "-DFORM=$<IF:${decimal_builds_small_form},fast,small>" -P "${scripts}/library-form.cmake"
    EXPECTED "bytes of code: not the (fast|small) form")

# version-facts.cmake: a patch release that no file shows.
set(other_version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.99")
decimal_add_checker_test(VersionFacts.OtherVersion
    COMMAND "${CMAKE_COMMAND}" "-DVERSION=${other_version}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
        -P "${scripts}/version-facts.cmake"
    EXPECTED "The project's version is ${other_version}, but")

# pkg-config-line.cmake: a module that gives its callers a definition more.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
    set(module_folder "${CMAKE_CURRENT_BINARY_DIR}/known-bad-pkgconfig")
    file(WRITE "${module_folder}/decimal.pc" "prefix=/nowhere\nincludedir=\${prefix}/include\n"
        "libdir=\${prefix}/lib\n\nName: decimal\nDescription: a stand-in\n"
        "Version: ${PROJECT_VERSION}\nCflags: -I\${includedir} -DKNOWN_BAD\n"
        "Libs: -L\${libdir} -ldecimal\n")
    decimal_add_checker_test(PkgConfigLine.ExtraFlag
        COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${module_folder}"
            PKG_CONFIG_LIBDIR=/nowhere "${CMAKE_COMMAND}" "-DPKG_CONFIG=${PKG_CONFIG_EXECUTABLE}"
            "-DVERSION=${PROJECT_VERSION}" -DLIBRARY=decimal -P "${scripts}/pkg-config-line.cmake"
        EXPECTED "gives version \"${PROJECT_VERSION}\" and \"-I/nowhere/include;-DKNOWN_BAD")
endif()

# The documents' checkers: a table edited by hand, a file with no table, and
# one wrong statement of each kind that docs.py recognises.
if(Python3_FOUND)
    decimal_add_checker_test(Published.Stale
        COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/published.py" check
            "${known_bad}/stale-table.md" "${PROJECT_SOURCE_DIR}/LICENSE"
        EXPECTED "stale-table.md: the block of `bench/board_costs.py summary"
            "LICENSE: no generated block")
    decimal_add_checker_test(Docs.WrongFacts
        COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/docs.py" check
            tests/known-bad/facts.md
        EXPECTED "the link nowhere.md leads nowhere" "the tree has no convert/nowhere.cpp"
            "no test is named Program.Nowhere" "no preset is named nowhere"
            "no install component is named Nowhere" "no option is named DECIMAL_NOWHERE"
            "DECIMAL_STATIC_PROGRAM defaults to [A-Z]+, not ON"
            "no-such-package is not a package" "CMake 3.20: the build requires"
            "DECIMAL_VERSION is 10203 for 1.2.3, not 10023" "the area is [0-9]+ bytes"
            "names the machine AN386" "time limit is [0-9]+ s, not 60 s"
            "text has [0-9]+ characters, not nine" "prints -[0-9]+, not -345678901"
            "ends with a status of .*, not 3" "\"84 B\" is a figure")
endif()
