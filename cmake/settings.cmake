# What configure refuses of the owner's settings and of the checkout's path,
# in one place: included by the build, and run as a script
# (cmake -P cmake/settings.cmake) by scripts/release, which so refuses the
# same before it builds anything.

# Both settings reach the packages' control files and rpm's spec file, line
# by line: nothing in them may end a line or start a macro.
function(customer_check_maintainer maintainer)
  if(NOT maintainer MATCHES "^[^<>%\"\n]+ <[^<>%\" \n]+@[^<>%\" \n]+>$")
    message(FATAL_ERROR "CUSTOMER_MAINTAINER is \"${maintainer}\"; it must be \"Name <address>\", "
                        "without % or quotes")
  endif()
endfunction()
function(customer_check_url url)
  if(url AND NOT url MATCHES "^https?://[^ %\"<>\n]+$")
    message(FATAL_ERROR "CUSTOMER_URL is \"${url}\"; it must be an http or https URL, without % or quotes")
  endif()
endfunction()

# CMake 3.25's Makefile generators read the folders' paths as patterns when
# they scan dependencies, and crash at build time where the brackets in a path
# do not pair, as in a folder named br[ack. Stop before that, saying why.
function(customer_check_path folder)
  string(REGEX REPLACE "\\[[^][]*\\]" "" unpaired "${folder}")
  string(FIND "${unpaired}" "[" open)
  string(FIND "${unpaired}" "]" close)
  if(open GREATER_EQUAL 0 OR close GREATER_EQUAL 0)
    message(FATAL_ERROR "The path ${folder} holds a [ or ] that does not pair, under which this "
                        "CMake's Makefile generator crashes while it builds. Move the checkout, or "
                        "the build folder, to a path without one, or configure with -G Ninja.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT "$ENV{CUSTOMER_MAINTAINER}" STREQUAL "")
    customer_check_maintainer("$ENV{CUSTOMER_MAINTAINER}")
  endif()
  customer_check_url("$ENV{CUSTOMER_URL}")
  get_filename_component(checkout "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  customer_check_path("${checkout}")
endif()
