# Packages made by CPack from the install rules: a .deb and a tarball for
# Linux, a zip for Windows. Two builds of one commit give the same bytes.

set(CUSTOMER_MAINTAINER "customer maintainers <maintainer@example.invalid>"
    CACHE STRING "The packages' maintainer: a name and an e-mail address, the owner's to set")

# The changelog's top entry and the manual page name the version they ship
# with. It must be the project's, or the package would say one version and
# hold another: configure fails unless the first line of the file that
# matches the pattern has the project's version as its first group.
function(customer_check_version file pattern)
  file(STRINGS "${PROJECT_SOURCE_DIR}/${file}" line REGEX "${pattern}" LIMIT_COUNT 1)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "${file}: cannot find the version it names")
  elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file} names version ${CMAKE_MATCH_1}, the project ${PROJECT_VERSION}; "
                        "the two must agree")
  endif()
endfunction()
customer_check_version(packaging/changelog "^${PROJECT_NAME} \\(([^)]+)\\) ")
customer_check_version(man/customer.1 "^\\.TH .* \"${PROJECT_NAME} ([^\"]+)\"")

# Debian wants its manual pages and changelogs compressed; -n leaves the name
# and time out of the gzip header, so the bytes depend on the text alone.
find_program(CUSTOMER_GZIP gzip REQUIRED)
configure_file(packaging/changelog changelog @ONLY)
set(compressed "")
foreach(file IN ITEMS "${PROJECT_SOURCE_DIR}/man/customer.1" "${PROJECT_BINARY_DIR}/changelog")
  get_filename_component(name "${file}" NAME)
  add_custom_command(
    OUTPUT "${name}.gz"
    COMMAND "${CUSTOMER_GZIP}" -9n -c "${file}" > "${name}.gz"
    DEPENDS "${file}"
    VERBATIM)
  list(APPEND compressed "${PROJECT_BINARY_DIR}/${name}.gz")
endforeach()
add_custom_target(compressed-docs ALL DEPENDS ${compressed})

install(FILES packaging/copyright DESTINATION "${CMAKE_INSTALL_DOCDIR}")
if(NOT WIN32)
  install(FILES "${PROJECT_BINARY_DIR}/customer.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${PROJECT_BINARY_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()

# The summary and the long description; the long one is the README's opening.
file(READ "${PROJECT_SOURCE_DIR}/README.md" readme)
string(REGEX MATCH "\n\n([^\n]+\n)+" opening "${readme}")
string(STRIP "${opening}" opening)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console program that runs a fixed purchase scenario")
set(CPACK_PACKAGE_DESCRIPTION "${opening}")

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "the customer authors")
set(CPACK_PACKAGE_CONTACT "${CUSTOMER_MAINTAINER}")
# An archive is named for the system and processor it runs on, in the words a
# user knows them by (armhf, not the compiler's arm), then any variant.
set(CUSTOMER_PACKAGE_VARIANT "" CACHE STRING "A word the archives' names end in, such as static")
if(NOT CUSTOMER_CPU)
  set(CUSTOMER_CPU "${CMAKE_SYSTEM_PROCESSOR}")
endif()
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CUSTOMER_CPU}")
if(CUSTOMER_PACKAGE_VARIANT)
  string(APPEND CPACK_PACKAGE_FILE_NAME "-${CUSTOMER_PACKAGE_VARIANT}")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps works out Depends from the libraries the program links. On
# this machine it can read only the host's C library; for another processor
# it must be given that processor's, as scripts/release does, which then
# passes the result in as CPACK_DEBIAN_PACKAGE_DEPENDS.
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${CUSTOMER_DEBIAN_ARCH}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_CUSTOMER_NEEDS_DEPENDS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Read by cpack itself, for each package it makes.
if(NOT WIN32)
  set(CPACK_CUSTOMER_OBJCOPY "${CMAKE_OBJCOPY}")
endif()
set(CPACK_CUSTOMER_GZIP "${CUSTOMER_GZIP}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/cpack-project.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-stage.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-repack.cmake")

include(CPack)
