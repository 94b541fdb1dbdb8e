# Linux on 64-bit Arm, run under qemu-aarch64.
set(CUSTOMER_TRIPLET aarch64-linux-gnu)
set(CUSTOMER_QEMU qemu-aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
