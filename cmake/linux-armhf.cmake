# Linux on 32-bit Arm with hardware floating point.
set(CUSTOMER_CPU armhf)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
