# Cortex-M0 (ARMv6-M: no divide instruction) on a BBC micro:bit, an
# nRF51822 with 256 KB of flash and 16 KB of RAM.
set(decimal_cpu cortex-m0)
set(DECIMAL_FIRMWARE_MACHINE microbit)
set(DECIMAL_FIRMWARE_FLASH 0x00000000 256K)
set(DECIMAL_FIRMWARE_RAM 0x20000000 16K)
include("${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake")
