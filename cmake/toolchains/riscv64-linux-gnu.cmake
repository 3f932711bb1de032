set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(decimal_target riscv64-linux-gnu)
set(decimal_qemu qemu-riscv64)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
