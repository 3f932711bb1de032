# RV32I, a core with no multiply or divide instruction (nor atomics or
# compressed code), which takes libgcc's division: the HiFive1 board of
# rv32imac.cmake with its core cut down to the base set.
set(decimal_march rv32i)
set(DECIMAL_FIRMWARE_CPU "rv32,m=false,a=false,f=false,d=false,c=false")
set(DECIMAL_FIRMWARE_FLASH 0x20400000 12M)
set(DECIMAL_FIRMWARE_RAM 0x80000000 16K)
# Every division is libgcc's here, the reference text's too: the sampled
# slice's stride takes 4.3 million values, a tenth of the default's.
set(DECIMAL_SAMPLED_STRIDE 1009)
include("${CMAKE_CURRENT_LIST_DIR}/riscv32-unknown-elf.cmake")
