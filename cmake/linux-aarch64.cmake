# Linux on 64-bit Arm.
set(CUSTOMER_CPU aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
