# Linux on 32-bit Arm with hardware floating point, run under qemu-arm.
set(CUSTOMER_TRIPLET arm-linux-gnueabihf)
set(CUSTOMER_QEMU qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR arm)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
