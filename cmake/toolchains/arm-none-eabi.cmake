# Shared by the microcontroller toolchain files, which set first decimal_cpu,
# DECIMAL_FIRMWARE_MACHINE (qemu-system-arm's name for the board) and the
# board's DECIMAL_FIRMWARE_FLASH and DECIMAL_FIRMWARE_RAM (origin and size,
# as a linker script writes them). Debian's gcc-arm-none-eabi with
# newlib-nano; programs run under qemu-system-arm with semihosting, which
# carries their standard output and exit status to the host.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# No program links without the start-up code, so the compiler checks build
# libraries.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(decimal_machine_flags "-mcpu=${decimal_cpu} -mthumb -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${decimal_machine_flags}")
set(CMAKE_CXX_FLAGS_INIT "${decimal_machine_flags} -fno-exceptions -fno-rtti")
set(DECIMAL_FIRMWARE_C_LIBRARY --specs=nano.specs --specs=rdimon.specs)

find_program(DECIMAL_QEMU_SYSTEM_ARM qemu-system-arm)
if(NOT DECIMAL_QEMU_SYSTEM_ARM)
    message(FATAL_ERROR "qemu-system-arm not found (Debian: qemu-system-arm)")
endif()
# firmware/ completes the command, which ends with the program's path; the
# program's arguments follow it as -append "...".
set(CMAKE_CROSSCOMPILING_EMULATOR "${DECIMAL_QEMU_SYSTEM_ARM};-machine;${DECIMAL_FIRMWARE_MACHINE};-display;none;-monitor;none;-serial;none;-semihosting-config;enable=on,target=native")
