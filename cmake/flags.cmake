# The flags that a preset asks for, each passed on only where the toolchain in
# use takes it, so that one set serves g++, clang++, mingw-w64 and WebAssembly
# alike, and an ELF linker's flags never reach a linker that refuses them:
#   CUSTOMER_CXX_FLAGS   for compiling
#   CUSTOMER_SANITIZERS  the sanitizers to build with, such as address,undefined
#   CUSTOMER_LINK_FLAGS  for linking
# A flag is taken when a small program that gives it work to do compiles and
# links with it, beside the flags taken before it, and the compiler says
# nothing of it: a flag that compiles but fails at the link, or that the
# linker accepts only to ignore with a warning, is left out. Configure names
# every flag it leaves out.
include(CheckCXXSourceCompiles)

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
set(CMAKE_REQUIRED_QUIET ON)

# Whether the probe builds, without a word from the compiler or the linker,
# with the compile and link flags given. The compile flags reach the link
# too, as the compiler driver links.
function(customer_probe result cxx_flags link_flags)
  list(REMOVE_ITEM cxx_flags "")
  list(REMOVE_ITEM link_flags "")
  string(MAKE_C_IDENTIFIER "CUSTOMER_TAKES ${cxx_flags} LINK ${link_flags}" id)
  list(JOIN cxx_flags " " CMAKE_REQUIRED_FLAGS)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${link_flags})
  check_cxx_source_compiles("${customer_probe}" ${id}
    FAIL_REGEX "warning:" "argument unused" "unknown argument" "unrecognized .*option" "not supported")
  set(${result} ${${id}} PARENT_SCOPE)
endfunction()

# Sets out to the flags of wanted that the toolchain takes, in their order,
# each tried after those taken before it: all at once first, one at a time
# only when that fails. base_cxx and base_link are flags already taken, given
# to every try.
function(customer_take out kind wanted base_cxx base_link)
  macro(try_flags flags)
    if(kind STREQUAL LINK)
      customer_probe(ok "${base_cxx}" "${base_link};${flags}")
    else()
      customer_probe(ok "${base_cxx};${flags}" "${base_link}")
    endif()
  endmacro()
  set(taken "")
  try_flags("${wanted}")
  if(ok)
    set(taken ${wanted})
  else()
    foreach(flag IN LISTS wanted)
      try_flags("${taken};${flag}")
      if(ok)
        list(APPEND taken "${flag}")
      else()
        message(STATUS "Left out, as this toolchain does not take it: ${flag}")
      endif()
    endforeach()
  endif()
  set(${out} ${taken} PARENT_SCOPE)
endfunction()

separate_arguments(wanted_cxx UNIX_COMMAND "${CUSTOMER_CXX_FLAGS}")
separate_arguments(wanted_link UNIX_COMMAND "${CUSTOMER_LINK_FLAGS}")
string(REPLACE "," ";" wanted_sanitizers "${CUSTOMER_SANITIZERS}")
list(TRANSFORM wanted_sanitizers PREPEND "-fsanitize=")

customer_take(cxx_flags COMPILE "${wanted_cxx}" "" "")
customer_take(sanitize_flags COMPILE "${wanted_sanitizers}" "${cxx_flags}" "")
customer_take(link_flags LINK "${wanted_link}" "${cxx_flags};${sanitize_flags}" "")

# The compile flags reach the link too, as they were tried: the stack
# protector, for one, needs its runtime linked with mingw-w64.
add_compile_options(${cxx_flags} ${sanitize_flags})
add_link_options(${cxx_flags} ${sanitize_flags} ${link_flags})
