# Shared by the RISC-V microcontroller toolchain files, which set first
# decimal_march (-march), decimal_mabi (-mabi, ilp32 unless set),
# DECIMAL_FIRMWARE_CPU (qemu's -cpu, empty for the
# board's own core) and the board's DECIMAL_FIRMWARE_FLASH and
# DECIMAL_FIRMWARE_RAM (origin and size, as a linker script writes them).
# Debian's gcc-riscv64-unknown-elf, which builds for 32-bit cores too, with
# picolibc; programs run on qemu-system-riscv32's SiFive E board (a HiFive1)
# with semihosting, which carries their standard output and exit status to
# the host. picolibc writes standard output to the semihosting console, which
# qemu sends to its own standard output.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
# No program links without the start-up code, so the compiler checks build
# libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

if(NOT decimal_mabi)
    set(decimal_mabi ilp32)
endif()
set(decimal_machine_flags "-march=${decimal_march} -mabi=${decimal_mabi} --specs=picolibc.specs \
-ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${decimal_machine_flags}")
set(CMAKE_CXX_FLAGS_INIT "${decimal_machine_flags} -fno-exceptions -fno-rtti")
# picolibc.specs is in the flags, which the link takes too.
set(DECIMAL_FIRMWARE_C_LIBRARY --oslib=semihost)

find_program(DECIMAL_QEMU_SYSTEM_RISCV32 qemu-system-riscv32)
if(NOT DECIMAL_QEMU_SYSTEM_RISCV32)
    message(FATAL_ERROR "qemu-system-riscv32 not found (Debian: qemu-system-misc)")
endif()
set(decimal_cpu_option)
if(DECIMAL_FIRMWARE_CPU)
    set(decimal_cpu_option -cpu ${DECIMAL_FIRMWARE_CPU})
endif()
# firmware/ completes the command, which ends with the program's path; the
# program's arguments follow it as -append "...".
set(CMAKE_CROSSCOMPILING_EMULATOR "${DECIMAL_QEMU_SYSTEM_RISCV32}" -machine sifive_e
    ${decimal_cpu_option} -display none -monitor none -serial none
    -chardev stdio,id=console,signal=off
    -semihosting-config enable=on,target=native,chardev=console)
# Debian ships no C++ library for this compiler, which g++ would link: C++
# programs here use the C library alone, and the C driver links them.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_C_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
