# Installs this build into a folder of its own and builds a small consumer in
# C and in C++ against it, through the CMake package and through pkg-config;
# moves the installed tree, builds both again and runs the installed program
# from it, to prove it relocatable; and adds the source tree to a parent
# project as a subproject.
set(stage "${CMAKE_CURRENT_BINARY_DIR}/stage")
set(consumer_source "${CMAKE_CURRENT_SOURCE_DIR}/consumer")

# The consumer is compiled and linked the way this tree is.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(consumer_options
    "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS_${build_type}=${CMAKE_EXE_LINKER_FLAGS_${build_type}}")
foreach(language IN ITEMS C CXX)
    if(CMAKE_${language}_COMPILER)
        list(APPEND consumer_options
            "-DCMAKE_${language}_COMPILER=${CMAKE_${language}_COMPILER}"
            "-DCMAKE_${language}_FLAGS=${CMAKE_${language}_FLAGS}"
            "-DCMAKE_${language}_FLAGS_${build_type}=${CMAKE_${language}_FLAGS_${build_type}}")
    endif()
endforeach()
if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND consumer_options "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}")
endif()

# Configures, builds and runs the consumer in stage/NAME with the given options.
function(add_consumer_test name)
    set(binary_dir "${stage}/${name}")
    add_test(NAME ${name}
        COMMAND "${CMAKE_CTEST_COMMAND}" --build-and-test "${consumer_source}" "${binary_dir}"
            --build-generator "${CMAKE_GENERATOR}"
            --build-makeprogram "${CMAKE_MAKE_PROGRAM}"
            --build-options ${consumer_options} ${ARGN}
            --test-command ${CMAKE_CROSSCOMPILING_EMULATOR} "${binary_dir}/decimal_consumer")
endfunction()

add_test(NAME Install.Clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${stage}")
add_test(NAME Install.Tree
    COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --prefix "${stage}/prefix"
        --config $<CONFIG>)
add_test(NAME Install.Move COMMAND "${CMAKE_COMMAND}" -E rename "${stage}/prefix" "${stage}/moved")
# The moved program finds a shared library by its own RUNPATH alone.
decimal_add_program_test(Relocated.Program
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} "${stage}/moved/${CMAKE_INSTALL_BINDIR}/decimal")
set_tests_properties(Relocated.Program PROPERTIES FIXTURES_REQUIRED relocated)
set_tests_properties(Install.Clean PROPERTIES FIXTURES_SETUP stage_clean)
set_tests_properties(Install.Tree PROPERTIES
    FIXTURES_SETUP installed FIXTURES_REQUIRED stage_clean)

foreach(language IN ITEMS C CXX)
    foreach(via IN ITEMS package pkg-config)
        set(options -DDECIMAL_LANGUAGE=${language} -DDECIMAL_VIA=${via})
        add_consumer_test(Consumer.${language}.${via} ${options}
            "-DCMAKE_PREFIX_PATH=${stage}/prefix")
        add_consumer_test(Relocated.${language}.${via} ${options}
            "-DCMAKE_PREFIX_PATH=${stage}/moved")
        set_tests_properties(Consumer.${language}.${via} PROPERTIES FIXTURES_REQUIRED installed)
        set_tests_properties(Relocated.${language}.${via} PROPERTIES FIXTURES_REQUIRED relocated)
        # The move takes the first tree away, so the first consumers go before it.
        set_property(TEST Install.Move APPEND PROPERTY DEPENDS Consumer.${language}.${via})
    endforeach()
endforeach()
set_tests_properties(Install.Move PROPERTIES
    FIXTURES_SETUP relocated FIXTURES_REQUIRED installed)

add_consumer_test(Consumer.subproject -DDECIMAL_VIA=subproject
    "-DDECIMAL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
set_tests_properties(Consumer.subproject PROPERTIES FIXTURES_REQUIRED stage_clean)
