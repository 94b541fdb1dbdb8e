# Read by cpack before it makes each package.

# Archive members carry this time instead of the build's, so that two builds
# of one commit give the same bytes: the last commit's time, or, outside a git
# checkout, a fixed time. A SOURCE_DATE_EPOCH of the caller's own wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch 1797897600)  # 2026-12-22, the first release, for a tree outside git
  find_program(git git)
  if(git)
    execute_process(
      COMMAND "${git}" log -1 --format=%ct
      WORKING_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}"
      OUTPUT_VARIABLE commit_time
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET
      RESULT_VARIABLE status)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(epoch "${commit_time}")
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

# A .deb whose Depends nobody worked out would install where it cannot run.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_CUSTOMER_NEEDS_DEPENDS AND NOT CPACK_DEBIAN_PACKAGE_DEPENDS)
  message(FATAL_ERROR "a .deb for ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} needs CPACK_DEBIAN_PACKAGE_DEPENDS "
                      "from dpkg-shlibdeps run on that processor's C library; scripts/release does it")
endif()

# The program's packages depend on the archive keyring (scripts/keyring), so
# that the package manager's upgrade brings each new key of the repositories
# the program came from, and the keyring package takes over the bootstrap key
# that the README fetches.
if(CPACK_GENERATOR STREQUAL "DEB")
  if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", customer-archive-keyring")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "customer-archive-keyring")
  endif()
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_RPM_PACKAGE_REQUIRES "customer-archive-keyring")
endif()
