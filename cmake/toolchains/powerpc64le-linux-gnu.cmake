set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(decimal_target powerpc64le-linux-gnu)
set(decimal_qemu qemu-ppc64le)
include("${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake")
