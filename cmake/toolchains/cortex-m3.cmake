# Cortex-M3 (ARMv7-M, with a divide instruction) on an ARM MPS2 board.
set(decimal_cpu cortex-m3)
set(DECIMAL_FIRMWARE_MACHINE mps2-an385)
include("${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake")
