# Compiles for WebAssembly with WASI, with Debian's clang 14 and WASI libc
# (BUILDING.md names the packages), and runs what it builds under Node's WASI
# through scripts/wasi. Debian installs the WASI headers
# and libraries under /usr/include/wasm32-wasi and /usr/lib/wasm32-wasi,
# where clang looks for them with /usr as its sysroot.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")  # Platform/WASI.cmake

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
find_program(CMAKE_STRIP NAMES llvm-strip-14 llvm-strip)

# Nothing of the host's is found for the target: no GoogleTest package, so
# the tests compile its source.
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# WebAssembly has no exceptions in clang 14, nor its C++ library the runtime
# to throw one. WASI libc has no UBSan runtime to report through, so UBSan,
# where a preset asks for it, stops the program with a trap instead.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fsanitize-trap=undefined")

# The copyright notice of what the link builds into the program, which the
# packages carry: WASI libc's, whose parts from musl and others ask for their
# notices. libc++ and compiler-rt ask nothing of a program, under LLVM's
# exception.
set(CUSTOMER_NOTICES /usr/share/doc/wasi-libc/copyright)

# Cached, like the other cross toolchains', so that scripts can read it from
# the build folder's CMakeCache.txt. Node is looked for here so that configure
# fails early without it.
find_program(CUSTOMER_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wasi"
    CACHE STRING "The command that runs a WebAssembly program")
