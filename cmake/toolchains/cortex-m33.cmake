# Cortex-M33 (ARMv8-M mainline) on an ARM MPS2 board with the AN505 image,
# in the secure state it starts in: code in SSRAM1's secure alias, where the
# board looks for the vector table, and data in SSRAM2's.
set(decimal_cpu cortex-m33)
set(DECIMAL_FIRMWARE_MACHINE mps2-an505)
set(DECIMAL_FIRMWARE_FLASH 0x10000000 4M)
set(DECIMAL_FIRMWARE_RAM 0x38000000 64K)
include("${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake")
