# Packages made by CPack from the install rules: a .deb, an .rpm and a
# tarball for Linux, a zip for Windows. Two builds of one commit give the same
# bytes.

# The owner's settings: each from -D, else from the environment variable of
# the same name (which is how scripts/release passes them to every build it
# makes), else a placeholder.
set(maintainer "customer maintainers <maintainer@example.invalid>")
if(DEFINED ENV{CUSTOMER_MAINTAINER} AND NOT "$ENV{CUSTOMER_MAINTAINER}" STREQUAL "")
  set(maintainer "$ENV{CUSTOMER_MAINTAINER}")
endif()
set(CUSTOMER_MAINTAINER "${maintainer}"
    CACHE STRING "The packages' maintainer: a name and an e-mail address, the owner's to set")
set(CUSTOMER_URL "$ENV{CUSTOMER_URL}" CACHE STRING "The project's home page, the owner's to set; none until then")
customer_check_maintainer("${CUSTOMER_MAINTAINER}")
customer_check_url("${CUSTOMER_URL}")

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

# The commit every package is built from, in its doc folder as the file
# commit: git's HEAD in a checkout, with " modified" after it when the tracked
# files differ from it; outside one, in the source archive, the id that git
# archive wrote into packaging/commit. A source archive unpacked inside some
# other checkout is no checkout of this project: git would name that one's
# HEAD, so git is asked only where the source folder is its work tree's top.
find_program(CUSTOMER_GIT git)
set(commit "")
if(CUSTOMER_GIT)
  execute_process(COMMAND "${CUSTOMER_GIT}" -C "${PROJECT_SOURCE_DIR}" rev-parse --show-prefix
    OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(status EQUAL 0 AND prefix STREQUAL "")
    execute_process(COMMAND "${CUSTOMER_GIT}" -C "${PROJECT_SOURCE_DIR}" rev-parse --verify -q HEAD
      OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  endif()
  if(commit)
    execute_process(COMMAND "${CUSTOMER_GIT}" -C "${PROJECT_SOURCE_DIR}" diff --quiet HEAD --
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      string(APPEND commit " modified")
    endif()
  endif()
endif()
if(NOT commit)
  file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/commit" commit LIMIT_COUNT 1)
  if(NOT commit MATCHES "^[0-9a-f]+$")
    set(commit "unknown: built outside git, from no source archive")
  endif()
endif()
file(CONFIGURE OUTPUT commit CONTENT "${commit}\n")
# The project's copyright and licence are stated once, in .reuse/dep5 (its
# paragraph for every file), with each licence's text in LICENSES/: the
# copyright notice every package ships is made from them (the .deb's in
# Debian's machine-readable format, which cpack-stage.cmake puts in its place),
# and the .rpm's License, the bills of materials, the installer's manifests
# and the image's labels take the same expression.
file(READ "${PROJECT_SOURCE_DIR}/.reuse/dep5" dep5)
if(NOT dep5 MATCHES "\nFiles: \\*\nCopyright: ([^\n]+)\nLicense: ([^\n]+)")
  message(FATAL_ERROR ".reuse/dep5 has no paragraph for every file (Files: *) with its Copyright and License")
endif()
set(CUSTOMER_COPYRIGHT "${CMAKE_MATCH_1}")
set(CUSTOMER_LICENSE "${CMAKE_MATCH_2}" CACHE INTERNAL "The project's licence, an SPDX expression")
string(REGEX MATCHALL "[A-Za-z0-9.+-]+" licence_ids "${CUSTOMER_LICENSE}")
list(REMOVE_ITEM licence_ids AND OR WITH)
set(notice_texts "")
set(debian_texts "")
foreach(id IN LISTS licence_ids)
  if(NOT EXISTS "${PROJECT_SOURCE_DIR}/LICENSES/${id}.txt")
    message(FATAL_ERROR ".reuse/dep5 names the licence ${id}, whose text LICENSES/${id}.txt does not hold")
  endif()
  file(READ "${PROJECT_SOURCE_DIR}/LICENSES/${id}.txt" text)
  # A licence's text as published leaves its copyright line for the holder to
  # fill in ("Copyright (c) <year> <copyright holders>"); the notice's own,
  # above, is the project's, so that line goes, with the blank line after it.
  string(REGEX REPLACE "\n[ \t]*Copyright[^\n]*<[^\n>]+>[^\n]*\n(\n)?" "\n" text "\n${text}")
  string(REGEX REPLACE "^\n+" "" text "${text}")
  string(REGEX REPLACE "[ \t\n]+$" "" text "${text}")
  string(APPEND notice_texts "\n\n${text}")
  # In Debian's format: a License paragraph of its own, the text indented by
  # a space, each blank line a dot.
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(APPEND debian_texts "\n\nLicense: ${id}\n ${text}")
endforeach()
string(SUBSTRING "${notice_texts}" 1 -1 notice_texts)
string(SUBSTRING "${debian_texts}" 1 -1 debian_texts)
# Debian writes SPDX's AND and OR in lower case.
string(REGEX REPLACE " AND " " and " debian_licence "${CUSTOMER_LICENSE}")
string(REGEX REPLACE " OR " " or " debian_licence "${debian_licence}")
set(debian_source "")
if(CUSTOMER_URL)
  set(debian_source "Source: ${CUSTOMER_URL}\n")
endif()
configure_file(packaging/copyright.in copyright @ONLY)
configure_file(packaging/copyright.debian.in debian/copyright @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/copyright" "${PROJECT_BINARY_DIR}/commit" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# The copyright notices of the third-party code that the link builds into the
# program, as the packages it comes from give them: the toolchain file names
# them in CUSTOMER_NOTICES, and each goes to third-party/<package>/copyright.
# Cached, so that the release can compare what it packs with them.
set(CUSTOMER_NOTICES "${CUSTOMER_NOTICES}" CACHE INTERNAL "The copyright files of the code linked into the program")
foreach(notice IN LISTS CUSTOMER_NOTICES)
  if(NOT EXISTS "${notice}")
    message(FATAL_ERROR "${notice} is missing: the notice of code that this build links into the program, "
                        "which its packages must carry")
  endif()
  get_filename_component(package "${notice}" DIRECTORY)
  get_filename_component(package "${package}" NAME)
  install(FILES "${notice}" DESTINATION "${CMAKE_INSTALL_DOCDIR}/third-party/${package}")
endforeach()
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
if(CUSTOMER_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CUSTOMER_URL}")
  set(CPACK_RPM_PACKAGE_URL "${CUSTOMER_URL}")
endif()

# The .rpm, named as rpm names its packages (customer-<version>-1.x86_64.rpm),
# for the processor under rpm's name for it. Its summary is the .deb's, with
# the capital that rpm's convention wants; its changelog is the .deb's, in
# rpm's format.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
if(CMAKE_CROSSCOMPILING)
  set(CPACK_RPM_PACKAGE_ARCHITECTURE "${CUSTOMER_RPM_ARCH}")
endif()
set(CPACK_PACKAGE_RELOCATABLE OFF)  # a system package: /usr/bin, /usr/share
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 0 1 first)
string(SUBSTRING "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(CPACK_RPM_PACKAGE_SUMMARY "${first}${rest}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_LICENSE "${CUSTOMER_LICENSE}")
# rpmlint's settings for the .rpm files: the project's, with the licences
# the tag names as the valid ones. Debian's rpmlint holds no distribution's
# list of licences, and so finds any invalid; the owner's choice is valid here.
configure_file(packaging/rpmlint.toml rpmlint/rpmlint.toml COPYONLY)
list(TRANSFORM licence_ids REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted_ids)
list(JOIN quoted_ids ", " quoted_ids)
file(CONFIGURE OUTPUT rpmlint/licence.toml CONTENT "ValidLicenses = [${quoted_ids}]\n")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Productivity")
# The system's own folders stay the system's.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1)
# The .rpm installs under /usr, CPack's prefix for it.
set(CPACK_RPM_USER_FILELIST
    "%doc /usr/${CMAKE_INSTALL_DOCDIR}/changelog.gz"
    "%doc /usr/${CMAKE_INSTALL_DOCDIR}/commit"
    "%license /usr/${CMAKE_INSTALL_DOCDIR}/copyright")
# gzip at a fixed level, whatever the number of processors; the build time
# and every file time from SOURCE_DATE_EPOCH, and no builder's host name, so
# that two builds give the same bytes. The program is stripped before rpmbuild
# sees it, and no host tool (strip, for one) is run on what may be another
# processor's program. No build-id links, which would own folders under
# /usr/lib.
set(CPACK_RPM_COMPRESSION_TYPE gzip)
set(CPACK_RPM_SPEC_MORE_DEFINE
    "%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none
%define __os_install_post %{nil}
%define packager ${CUSTOMER_MAINTAINER}")

# Writes the Debian changelog's entries in rpm's format, for the .rpm.
function(customer_rpm_changelog debian rpm)
  # As UTF-8: by default only ASCII counts as text, and a line with a
  # maintainer named in another script would be dropped.
  file(STRINGS "${debian}" lines ENCODING UTF-8)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^${PROJECT_NAME} \\(([^)]+)\\) ")
      set(version "${CMAKE_MATCH_1}")
      set(items "")
    elseif(line MATCHES "^  \\* (.*)")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      # From "Tue, 22 Dec 2026 06:00:00 +0000" to "Tue Dec 22 2026".
      string(APPEND text "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} "
             "${CMAKE_MATCH_1} - ${version}-${CPACK_RPM_PACKAGE_RELEASE}\n${items}\n")
    endif()
  endforeach()
  file(WRITE "${rpm}" "${text}")
endfunction()
customer_rpm_changelog("${PROJECT_BINARY_DIR}/changelog" "${PROJECT_BINARY_DIR}/changelog.rpm")
set(CPACK_RPM_CHANGELOG_FILE "${PROJECT_BINARY_DIR}/changelog.rpm")

# Read by cpack itself, for each package it makes.
if(NOT WIN32)
  set(CPACK_CUSTOMER_OBJCOPY "${CMAKE_OBJCOPY}")
endif()
set(CPACK_CUSTOMER_GZIP "${CUSTOMER_GZIP}")
set(CPACK_CUSTOMER_DEBIAN_COPYRIGHT "${PROJECT_BINARY_DIR}/debian/copyright")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/cpack-project.cmake")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-stage.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack-repack.cmake")

include(CPack)
