# Cortex-M0 (ARMv6-M: no divide instruction) on a BBC micro:bit.
set(decimal_cpu cortex-m0)
set(DECIMAL_FIRMWARE_MACHINE microbit)
include("${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake")
