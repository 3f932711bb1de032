set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(decimal_target aarch64-linux-gnu)
set(decimal_qemu qemu-aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
