# Linux on 32-bit x86.
set(CUSTOMER_CPU i686)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
