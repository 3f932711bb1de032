# Shared by the cross toolchain files, which set decimal_target first, and
# decimal_qemu where qemu-user runs what the cross compiler builds, with the
# target's libraries from the root that the cross compiler's packages install.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER "${decimal_target}-gcc")
set(CMAKE_CXX_COMPILER "${decimal_target}-g++")
set(decimal_target_root "/usr/${decimal_target}")

if(decimal_qemu)
    find_program(DECIMAL_QEMU_${decimal_target} "${decimal_qemu}")
    if(NOT DECIMAL_QEMU_${decimal_target})
        message(FATAL_ERROR "${decimal_qemu} not found (Debian: qemu-user)")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR
        "${DECIMAL_QEMU_${decimal_target}};-L;${decimal_target_root}")
endif()
