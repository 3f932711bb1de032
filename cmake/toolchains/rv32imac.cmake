# RV32IMAC, the core of the common RISC-V boards, on a SiFive HiFive1: an
# FE310 with its program in flash from 0x20400000, past the boot loader, and
# 16 KB of RAM.
set(decimal_march rv32imac)
set(DECIMAL_FIRMWARE_CPU "")
set(DECIMAL_FIRMWARE_FLASH 0x20400000 12M)
set(DECIMAL_FIRMWARE_RAM 0x80000000 16K)
include("${CMAKE_CURRENT_LIST_DIR}/riscv32-unknown-elf.cmake")
