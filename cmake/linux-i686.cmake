# Linux on 32-bit x86, run under qemu-i386.
set(CUSTOMER_TRIPLET i686-linux-gnu)
set(CUSTOMER_QEMU qemu-i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
