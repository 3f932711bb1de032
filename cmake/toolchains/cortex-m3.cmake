# Cortex-M3 (ARMv7-M, with a divide instruction) on an ARM MPS2 board with
# the AN385 image: code in SSRAM1, data in SSRAM2.
set(decimal_cpu cortex-m3)
set(DECIMAL_FIRMWARE_MACHINE mps2-an385)
set(DECIMAL_FIRMWARE_FLASH 0x00000000 4M)
set(DECIMAL_FIRMWARE_RAM 0x20000000 64K)
include("${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake")
