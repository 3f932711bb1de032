# RV32E, the embedded base set: 16 registers, no multiply or divide (nor
# atomics or compressed code), and the ilp32e ABI, whose stack is aligned to
# 4 bytes: the HiFive1 board of rv32imac.cmake with its core cut down to it.
set(decimal_march rv32e)
set(decimal_mabi ilp32e)
set(DECIMAL_FIRMWARE_CPU "rv32,e=true,i=false,h=false,m=false,a=false,f=false,d=false,c=false")
set(DECIMAL_FIRMWARE_FLASH 0x20400000 12M)
set(DECIMAL_FIRMWARE_RAM 0x80000000 16K)
# Every division is libgcc's here, the reference text's too, as on RV32I.
set(DECIMAL_SAMPLED_STRIDE 1009)
include("${CMAKE_CURRENT_LIST_DIR}/riscv32-unknown-elf.cmake")
