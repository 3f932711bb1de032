set(CMAKE_SYSTEM_PROCESSOR s390x)
set(decimal_target s390x-linux-gnu)
set(decimal_qemu qemu-s390x)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
