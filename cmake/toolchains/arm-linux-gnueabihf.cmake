set(CMAKE_SYSTEM_PROCESSOR arm)
set(decimal_target arm-linux-gnueabihf)
set(decimal_qemu qemu-arm)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
