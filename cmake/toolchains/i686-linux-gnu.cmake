set(CMAKE_SYSTEM_PROCESSOR i686)
set(decimal_target i686-linux-gnu)
set(decimal_multiarch i386-linux-gnu)

# An x86-64 kernel runs 32-bit x86 programs itself: the target's own loader
# starts them, with the target's libraries. Where it cannot, qemu-user does.
set(decimal_loader "/usr/${decimal_target}/lib/ld-linux.so.2")
execute_process(COMMAND "${decimal_loader}" --version
    RESULT_VARIABLE decimal_loader_failed OUTPUT_QUIET ERROR_QUIET)
if(decimal_loader_failed)
    set(decimal_qemu qemu-i386)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
if(NOT decimal_loader_failed)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${decimal_loader};--library-path;${decimal_target_root}/lib")
endif()
