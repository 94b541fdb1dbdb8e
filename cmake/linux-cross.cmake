# Cross-compiles for Linux on another processor with Debian's cross g++, and
# runs what it builds under qemu-user. The per-target files set three values
# and include this one:
#   CUSTOMER_TRIPLET   the Debian triplet, whose C library lives in /usr/<triplet>
#   CUSTOMER_QEMU      the qemu-user binary for the processor
#   CMAKE_SYSTEM_PROCESSOR
# The program is linked dynamically, as a user's build would be; qemu finds the
# target's loader and libraries through -L.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CUSTOMER_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CUSTOMER_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CUSTOMER_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Cached, so that scripts that run a built program can read the command from
# the build folder's CMakeCache.txt.
find_program(CUSTOMER_QEMU_PATH NAMES ${CUSTOMER_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CUSTOMER_QEMU_PATH};-L;/usr/${CUSTOMER_TRIPLET}"
    CACHE STRING "The command that runs a program built for ${CUSTOMER_TRIPLET}")
