# Fails if any of FILES (a list) holds a debugging section, as objdump
# (OBJDUMP) lists its sections.
foreach(file IN LISTS FILES)
    execute_process(COMMAND "${OBJDUMP}" --section-headers "${file}"
        OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[.]debug_[a-z_]+" debugging "${sections}")
    if(debugging)
        list(REMOVE_DUPLICATES debugging)
        message(FATAL_ERROR "${file} holds debugging information: ${debugging}")
    endif()
endforeach()
