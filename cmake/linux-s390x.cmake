# Linux on 64-bit IBM Z, big-endian, run under qemu-s390x.
set(CUSTOMER_TRIPLET s390x-linux-gnu)
set(CUSTOMER_QEMU qemu-s390x)
set(CMAKE_SYSTEM_PROCESSOR s390x)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
