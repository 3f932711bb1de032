# Fails unless the tree installed at PREFIX holds what the Debian packages
# take from it: each line of the .install files in INSTALL_FILES, with
# usr/lib/<triplet> read as LIBDIR and libdecimal.a as this build's library,
# LIBRARY_FILE.
foreach(install_file IN LISTS INSTALL_FILES)
    file(STRINGS "${install_file}" patterns)
    foreach(pattern IN LISTS patterns)
        string(REGEX REPLACE "^usr/lib/\\*/" "${LIBDIR}/" pattern "${pattern}")
        string(REGEX REPLACE "^usr/" "" pattern "${pattern}")
        string(REPLACE "libdecimal.a" "${LIBRARY_FILE}" pattern "${pattern}")
        string(REGEX REPLACE "/$" "" pattern "${pattern}")
        file(GLOB found LIST_DIRECTORIES true "${PREFIX}/${pattern}")
        if(NOT found)
            message(FATAL_ERROR "${install_file} expects ${pattern}, which is not installed in ${PREFIX}")
        endif()
    endforeach()
endforeach()
