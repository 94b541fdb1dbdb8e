# Cross-compiles for 64-bit Windows with mingw-w64 and runs what it builds under
# Wine. The posix-thread variant of the compiler is the one whose C++ library
# has std::thread and std::mutex; GCC 12's win32 variant lacks them. libgcc,
# libstdc++ and winpthread are linked statically, so an .exe needs only the
# DLLs that come with Windows: KERNEL32.dll and msvcrt.dll, and, in the
# release, ADVAPI32.dll, from which the stack protector's libssp, linked in
# the same way, takes its random canary.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Programs linked without an archive of their objects (the file says why).
set(CMAKE_USER_MAKE_RULES_OVERRIDE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-link-rules.cmake")

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the header, so that two builds of one commit are the same.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
# The copyright notices of what the link builds into the program, which the
# packages carry: mingw-w64's runtime and winpthread. GCC's libraries ask
# nothing of a program, under their runtime library exception.
set(CUSTOMER_NOTICES /usr/share/doc/mingw-w64-x86-64-dev/copyright)

# Wine runs the programs, through a script that keeps it quiet and in a prefix
# of the project's own; it is looked for here so that configure fails early
# without it where there are tests to run. A build without tests (a
# release's) runs no program, and needs no Wine; CMake's trial projects are
# told which this is.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BUILD_TESTING)
if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
  find_program(CUSTOMER_WINE NAMES wine wine64 REQUIRED)
endif()
# Cached, like the Linux cross toolchain's, so that scripts can read it from the
# build folder's CMakeCache.txt.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine"
    CACHE STRING "The command that runs a program built for Windows")
