# The flags that a preset asks for, each passed on only where the toolchain in
# use takes it, so that one set serves g++, clang++, mingw-w64 and WebAssembly
# alike, and an ELF linker's flags never reach a linker that refuses them:
#   CUSTOMER_CXX_FLAGS   for compiling
#   CUSTOMER_SANITIZERS  the sanitizers to build with, such as address,undefined
#   CUSTOMER_LINK_FLAGS  for linking
# With CUSTOMER_SANITIZERS_REQUIRED, as a processor's row asks, a sanitizer
# that does not link fails configure instead; CUSTOMER_SANITIZER_LIBS, from
# the row too, are the libraries its runtimes need.
# A flag is taken when a small program that gives it work to do compiles and
# links with it, beside the flags taken before it, and the compiler says
# nothing of it: a flag that compiles but fails at the link, or that the
# linker accepts only to ignore with a warning, is left out. Configure names
# every flag it leaves out, and keeps their list in CUSTOMER_LEFT_OUT, which
# scripts/release reads to refuse a shipped build that lacks one.
# A try that fails is read as the toolchain's refusal only when the same
# probe still builds without the flag, and the compiler said nothing of a
# full disk, a killed process or its own crash: otherwise the flag cannot be
# judged, and configure fails rather than leave it out.

set(CUSTOMER_CXX_FLAGS "" CACHE STRING "Compile flags, each used where the toolchain takes it")
set(CUSTOMER_SANITIZERS "" CACHE STRING
    "Sanitizers, such as address,undefined, each used where the toolchain takes it")
set(CUSTOMER_LINK_FLAGS "" CACHE STRING "Link flags, each used where the toolchain takes it")

# An array on the stack and a formatted print, so that the stack protector and
# the checked printf have work to do and need whatever their runtime holds.
set(customer_probe [[
#include <cstdio>
int main(int argc, char** argv) {
    char text[32];
    std::snprintf(text, sizeof text, "%s", argv[0]);
    return text[argc % 2] == '!' ? 1 : 0;
}
]])
# The probe compiles at the build's own optimisation: _FORTIFY_SOURCE, for one,
# warns without it.
set(CMAKE_TRY_COMPILE_CONFIGURATION "${CMAKE_BUILD_TYPE}")

# Whether the probe builds, without a word from the compiler or the linker,
# with the compile and link flags given. The compile flags reach the link
# too, as the compiler driver links. Sets result, and output to what the
# toolchain said.
function(customer_probe result output cxx_flags link_flags)
  list(REMOVE_ITEM cxx_flags "")
  list(REMOVE_ITEM link_flags "")
  try_compile(ok SOURCE_FROM_CONTENT probe.cpp "${customer_probe}" NO_CACHE
    COMPILE_DEFINITIONS ${cxx_flags}
    LINK_OPTIONS ${cxx_flags} ${link_flags}
    LINK_LIBRARIES ${customer_probe_libs}
    OUTPUT_VARIABLE out)
  if(ok AND out MATCHES "warning:|argument unused|unknown argument|unrecognized .*option|not supported")
    set(ok FALSE)
  endif()
  set(${result} ${ok} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# Fails configure when a failed try of flags says more of the machine than
# of the toolchain: the same probe without them no longer builds, or the
# output tells of a full disk, a killed process or a crash.
function(customer_judge flags output base_cxx base_link)
  set(why "")
  if(output MATCHES "No space left on device|Disk quota exceeded|Cannot allocate memory|Killed|internal compiler error|Segmentation fault|Permission denied|Read-only file system")
    set(why "the toolchain said: ${CMAKE_MATCH_0}")
  else()
    customer_probe(base_ok base_output "${base_cxx}" "${base_link}")
    if(NOT base_ok)
      set(why "the same probe without them fails too")
      set(output "${base_output}")
    endif()
  endif()
  if(why)
    list(JOIN flags " " flags)
    message(FATAL_ERROR "Cannot tell whether this toolchain takes ${flags}: ${why}. "
                        "This is no refusal of the flags, so configure stops rather than leave them out. "
                        "The toolchain's output:\n${output}")
  endif()
endfunction()

# Sets out to the flags of wanted that the toolchain takes, in their order,
# each tried after those taken before it: all at once first, one at a time
# only when that fails. base_cxx and base_link are flags already taken, given
# to every try.
function(customer_take out kind wanted base_cxx base_link)
  macro(try_flags flags before)
    set(cxx "${base_cxx}")
    set(link "${base_link}")
    if(kind STREQUAL LINK)
      list(APPEND link ${before})
      customer_probe(ok output "${cxx}" "${link};${flags}")
    else()
      list(APPEND cxx ${before})
      customer_probe(ok output "${cxx};${flags}" "${link}")
    endif()
    if(NOT ok)
      customer_judge("${flags}" "${output}" "${cxx}" "${link}")
    endif()
  endmacro()
  set(taken "")
  set(left_out "")
  try_flags("${wanted}" "")
  if(ok)
    set(taken ${wanted})
  else()
    foreach(flag IN LISTS wanted)
      try_flags("${flag}" "${taken}")
      if(ok)
        list(APPEND taken "${flag}")
      else()
        message(STATUS "Left out, as this toolchain does not take it: ${flag}")
        list(APPEND left_out "${flag}")
      endif()
    endforeach()
  endif()
  set(${out} ${taken} PARENT_SCOPE)
  set(customer_left_out ${customer_left_out} ${left_out} PARENT_SCOPE)
endfunction()

separate_arguments(wanted_cxx UNIX_COMMAND "${CUSTOMER_CXX_FLAGS}")
separate_arguments(wanted_link UNIX_COMMAND "${CUSTOMER_LINK_FLAGS}")
string(REPLACE "," ";" wanted_sanitizers "${CUSTOMER_SANITIZERS}")
list(TRANSFORM wanted_sanitizers PREPEND "-fsanitize=")

set(customer_left_out "")
set(customer_probe_libs "")
customer_take(cxx_flags COMPILE "${wanted_cxx}" "" "")
# The libraries a processor's sanitizer runtimes need come after the objects,
# where the linker looks for what the objects still lack.
if(wanted_sanitizers)
  set(customer_probe_libs ${CUSTOMER_SANITIZER_LIBS})
endif()
customer_take(sanitize_flags COMPILE "${wanted_sanitizers}" "${cxx_flags}" "")
if(CUSTOMER_SANITIZERS_REQUIRED)
  set(missing ${wanted_sanitizers})
  if(sanitize_flags)
    list(REMOVE_ITEM missing ${sanitize_flags})
  endif()
  if(missing)
    list(JOIN missing " " missing)
    message(FATAL_ERROR "The row of cmake/linux-targets.txt for ${CUSTOMER_CPU} names ${missing}, "
                        "which this toolchain cannot link: take it out of the row's sanitizers, with the "
                        "reason, or give the row the libraries its runtime needs")
  endif()
endif()
customer_take(link_flags LINK "${wanted_link}" "${cxx_flags};${sanitize_flags}" "")
list(JOIN customer_left_out " " customer_left_out)
set(CUSTOMER_LEFT_OUT "${customer_left_out}" CACHE INTERNAL "The wanted flags this toolchain does not take")

# The compile flags reach the link too, as they were tried: the stack
# protector, for one, needs its runtime linked with mingw-w64.
add_compile_options(${cxx_flags} ${sanitize_flags})
add_link_options(${cxx_flags} ${sanitize_flags} ${link_flags})
link_libraries(${customer_probe_libs})
