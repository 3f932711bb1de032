cmake_minimum_required(VERSION 3.25)
# Installs the component COMPONENT of the build in BUILD_DIR into PREFIX and
# fails unless it holds what its Debian package takes (each line of the
# .install file INSTALL_FILE, with usr/lib/<triplet> read as LIBDIR and
# libdecimal.a as this build's library, LIBRARY_FILE) and each of EXPECTED,
# and none of what the other package takes (OTHER_INSTALL_FILE). Each link it
# installs must lead to a file it installs, or to one of RUNTIME_FILES, the
# other component's, which the documents tell a shared build's callers to
# install beside it.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
        --config "${CONFIG}" --component "${COMPONENT}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

function(installed_paths install_file output)
    file(STRINGS "${install_file}" patterns)
    set(paths)
    foreach(pattern IN LISTS patterns)
        string(REGEX REPLACE "^usr/lib/\\*/" "${LIBDIR}/" pattern "${pattern}")
        string(REGEX REPLACE "^usr/" "" pattern "${pattern}")
        string(REPLACE "libdecimal.a" "${LIBRARY_FILE}" pattern "${pattern}")
        string(REGEX REPLACE "/$" "" pattern "${pattern}")
        list(APPEND paths "${pattern}")
    endforeach()
    set(${output} "${paths}" PARENT_SCOPE)
endfunction()

installed_paths("${INSTALL_FILE}" expected)
list(APPEND expected ${EXPECTED})
foreach(path IN LISTS expected)
    file(GLOB found LIST_DIRECTORIES true "${PREFIX}/${path}")
    if(NOT found)
        message(FATAL_ERROR "${COMPONENT} lacks ${path} (${INSTALL_FILE})")
    endif()
endforeach()
file(GLOB_RECURSE links LIST_DIRECTORIES false "${PREFIX}/*")
foreach(link IN LISTS links)
    if(IS_SYMLINK "${link}")
        file(READ_SYMLINK "${link}" target)
        get_filename_component(folder "${link}" DIRECTORY)
        file(RELATIVE_PATH target_path "${PREFIX}" "${folder}/${target}")
        if(NOT EXISTS "${folder}/${target}" AND NOT target_path IN_LIST RUNTIME_FILES)
            message(FATAL_ERROR "${COMPONENT}'s ${link} leads to ${target}, which neither it "
                "nor the files ${RUNTIME_FILES} hold")
        endif()
    endif()
endforeach()

installed_paths("${OTHER_INSTALL_FILE}" unexpected)
foreach(path IN LISTS unexpected)
    file(GLOB found LIST_DIRECTORIES true "${PREFIX}/${path}")
    if(found)
        message(FATAL_ERROR "${COMPONENT} holds ${found}, which ${OTHER_INSTALL_FILE} takes")
    endif()
endforeach()
