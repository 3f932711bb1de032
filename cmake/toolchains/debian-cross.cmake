# Shared by the cross toolchain files, which set decimal_target first,
# decimal_multiarch where Debian's name for the target differs, and
# decimal_qemu where qemu-user runs what the cross compiler builds, with the
# target's libraries from the root that the cross compiler's packages install.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER "${decimal_target}-gcc")
set(CMAKE_CXX_COMPILER "${decimal_target}-g++")
set(decimal_target_root "/usr/${decimal_target}")
if(NOT decimal_multiarch)
    set(decimal_multiarch "${decimal_target}")
endif()

# pkg-config takes the target's modules, which Debian's packages for that
# architecture install, never the host's: a host library beside them would
# not link.
if(NOT DEFINED ENV{PKG_CONFIG_LIBDIR})
    set(ENV{PKG_CONFIG_LIBDIR}
        "/usr/lib/${decimal_multiarch}/pkgconfig:${decimal_target_root}/lib/pkgconfig:/usr/share/pkgconfig")
endif()

if(decimal_qemu)
    find_program(DECIMAL_QEMU_${decimal_target} "${decimal_qemu}")
    if(NOT DECIMAL_QEMU_${decimal_target})
        message(FATAL_ERROR "${decimal_qemu} not found (Debian: qemu-user)")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR
        "${DECIMAL_QEMU_${decimal_target}};-L;${decimal_target_root}")
endif()
