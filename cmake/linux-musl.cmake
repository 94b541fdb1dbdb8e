# Builds the static program (and, in C, the benchmark's baselines) against
# musl, for x86_64 or, with CUSTOMER_CPU
# set, for that processor of linux-targets.txt, through its cross toolchain
# file. musl's files come from Debian's musl-dev for that processor: from
# CUSTOMER_MUSL_ROOT, the folder the package is unpacked into (scripts/release
# downloads one for each processor), or from this machine where it is
# installed.
# g++ with libstdc++'s headers, not clang++ with libc++'s: every processor's
# cross g++ is here already, with its own libgcc, and the program takes only
# headers from the C++ library, so nothing of libstdc++, which is built for
# glibc, is linked.
# The link is spelt out: musl's start files and GCC's around the program,
# then musl's libc and libgcc in one group (on Arm, libgcc's division calls
# back into libc to raise a signal), with no C library of the system's. It
# gives a static PIE on every processor, where GCC's -static-pie would link a
# loader in on Arm and MIPS, whose cross GCC does not know it.
if(CUSTOMER_CPU AND NOT CUSTOMER_CPU STREQUAL "x86_64")
  include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
else()
  set(CUSTOMER_TRIPLET x86_64-linux-gnu)
  set(CUSTOMER_DEBIAN_ARCH amd64)
  set(CMAKE_C_COMPILER gcc)
  set(CMAKE_CXX_COMPILER g++)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CUSTOMER_MUSL_ROOT)

set(root "$ENV{CUSTOMER_MUSL_ROOT}")
if(NOT root)
  set(root /)
endif()
set(CUSTOMER_MUSL_ROOT "${root}" CACHE PATH "The folder that holds musl-dev's files, / where installed")
# musl's triplet, as Debian names its folders: i386-linux-musl,
# arm-linux-musleabihf, mips64el-linux-musl.
string(REGEX REPLACE "-gnu(abi64)?$" "-musl" musl "${CUSTOMER_TRIPLET}")
string(REGEX REPLACE "-gnueabi" "-musleabi" musl "${musl}")
string(REGEX REPLACE "^i686-" "i386-" musl "${musl}")
set(lib "${CUSTOMER_MUSL_ROOT}/usr/lib/${musl}")
set(include "${CUSTOMER_MUSL_ROOT}/usr/include/${musl}")
if(NOT EXISTS "${lib}/libc.a" OR NOT EXISTS "${include}/stdio.h")
  message(FATAL_ERROR "No musl for ${musl} in ${CUSTOMER_MUSL_ROOT}: install musl-dev:${CUSTOMER_DEBIAN_ARCH}, or set "
                      "CUSTOMER_MUSL_ROOT to the folder its files are unpacked into")
endif()

# What the compiler itself brings: libstdc++'s header folders, its own
# headers, start files and libgcc.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -xc++ -E -v /dev/null OUTPUT_QUIET ERROR_VARIABLE searched
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not run: ${searched}")
endif()
string(REGEX MATCH "search starts here:\n(.*)\nEnd of search list" searched "${searched}")
string(REGEX MATCHALL "[^ \n]+/c\\+\\+/[^ \n]+" cxx_headers "${CMAKE_MATCH_1}")
function(gcc_file variable name)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name} OUTPUT_VARIABLE file
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${file}" PARENT_SCOPE)
endfunction()
gcc_file(gcc_headers include)
gcc_file(crtbegin crtbeginS.o)
gcc_file(crtend crtendS.o)
gcc_file(libgcc libgcc.a)
gcc_file(libgcc_eh libgcc_eh.a)

# None of the system's headers, for glibc; libstdc++'s (in C++), GCC's and
# musl's, each quoted, as these flags reach a shell as they stand. The
# libstdc++ that the cross g++ has is configured for glibc, and asks whether
# glibc is at least 2.15, which musl does not say: it is not.
set(c_flags -fPIE -nostdinc)
foreach(folder IN LISTS gcc_headers include)
  list(APPEND c_flags "-isystem \"${folder}\"")
endforeach()
set(cxx_flags -fPIE -nostdinc)
foreach(folder IN LISTS cxx_headers gcc_headers include)
  list(APPEND cxx_flags "-isystem \"${folder}\"")
endforeach()
list(JOIN c_flags " " c_flags)
list(JOIN cxx_flags " " cxx_flags)
# This file is read more than once in a configure: the flags go in once.
if(NOT CMAKE_C_FLAGS_INIT MATCHES "-nostdinc")
  string(APPEND CMAKE_C_FLAGS_INIT " ${c_flags}")
endif()
if(NOT CMAKE_CXX_FLAGS_INIT MATCHES "-nostdinc")
  string(APPEND CMAKE_CXX_FLAGS_INIT " ${cxx_flags} '-D__GLIBC_PREREQ(major,minor)=0'")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -Wl,-static,-pie,--no-dynamic-linker,-z,text \"${lib}/rcrt1.o\" \"${lib}/crti.o\" \"${crtbegin}\"")
# The libraries and the last start files follow the program's objects, in
# every link, CMake's own checks of the compiler among them.
set(libraries "-Wl,--start-group \"${lib}/libc.a\" \"${libgcc}\" \"${libgcc_eh}\" -Wl,--end-group \"${crtend}\" \"${lib}/crtn.o\"")
foreach(language C CXX)
  set(CMAKE_${language}_LINK_EXECUTABLE
      "<CMAKE_${language}_COMPILER> <FLAGS> <CMAKE_${language}_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES> ${libraries}")
endforeach()
# The copyright notice of what the link builds into the program, which the
# packages carry: musl's, from the same package. libgcc asks nothing of a
# program, under GCC's runtime library exception.
set(CUSTOMER_NOTICES "${CUSTOMER_MUSL_ROOT}/usr/share/doc/musl-dev/copyright")
