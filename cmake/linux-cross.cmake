# Cross-compiles for Linux on another processor with Debian's cross g++, and
# runs what it builds under qemu-user. The processor is CUSTOMER_CPU, which
# the presets set; everything else comes from its row of linux-targets.txt.
# The program is linked dynamically, as a user's build would be; qemu finds
# the target's loader and libraries through -L.
if(NOT CUSTOMER_CPU)
  message(FATAL_ERROR "CUSTOMER_CPU names no processor; the linux-<cpu> presets set it")
endif()
# The projects that try_compile makes read this file too, with the cpu passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CUSTOMER_CPU)
execute_process(
  COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/targets" --cpu "${CUSTOMER_CPU}"
          processor triplet debian rpm qemu libs
  OUTPUT_VARIABLE row ERROR_VARIABLE why RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The table of processors gives nothing for the cpu '${CUSTOMER_CPU}': ${why}")
endif()
string(REPLACE " " ";" row "${row}")
# In the order asked for above.
list(POP_FRONT row CMAKE_SYSTEM_PROCESSOR CUSTOMER_TRIPLET
     CUSTOMER_DEBIAN_ARCH  # the .deb's architecture
     CUSTOMER_RPM_ARCH  # the .rpm's
     CUSTOMER_QEMU CUSTOMER_SANITIZER_LIBS)
if(CUSTOMER_SANITIZER_LIBS STREQUAL "-")
  set(CUSTOMER_SANITIZER_LIBS "")
endif()

set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CUSTOMER_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CUSTOMER_TRIPLET}-g++)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL arm)
  # GCC notes, in GoogleTest and the C++ library, that GCC 7.1 changed how
  # some arguments are passed on Arm. Every part of these programs is built
  # by one GCC 12, so the change concerns none of them, and the notes would
  # only bury a warning worth reading.
  set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${CUSTOMER_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Cached, so that scripts that run a built program can read the command from
# the build folder's CMakeCache.txt. -U LD_PRELOAD keeps a host library that
# the caller preloads (faketime, say) out of the target's loader, which could
# not load it. A build without tests (a release's) runs no program, and needs
# no qemu; CMake's trial projects are told which this is.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BUILD_TESTING)
if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
  find_program(CUSTOMER_QEMU_PATH NAMES ${CUSTOMER_QEMU} REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CUSTOMER_QEMU_PATH};-U;LD_PRELOAD;-L;/usr/${CUSTOMER_TRIPLET}"
      CACHE STRING "The command that runs a program built for ${CUSTOMER_TRIPLET}")
endif()
