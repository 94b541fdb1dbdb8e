# Run by cpack on the staged files, before it packs them.
#
# CPack makes the staging folders under the builder's umask; a package's
# folders are 0755 whatever that was. Stripping keeps a program's .comment
# section, which only names the compilers that made it; Debian's policy wants
# it gone. Every file and folder then carries SOURCE_DATE_EPOCH as its time,
# whenever it was built or checked out, for every package made from it.
# A Windows program is signed once stripped, as it ships, where the
# environment gives a code-signing key, or, in a rebuild, the signature to
# put on it (scripts/authenticode's put). A .deb's copyright file is the
# notice in Debian's machine-readable format, which Debian's tools read.
include("${CMAKE_CURRENT_LIST_DIR}/cpack-tree.cmake")
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
customer_list_tree("${staged}" entries)
foreach(entry IN LISTS entries ITEMS ".")
  if(IS_DIRECTORY "${staged}/${entry}")
    file(CHMOD "${staged}/${entry}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  elseif(CPACK_CUSTOMER_OBJCOPY AND entry MATCHES "(^|/)bin/[^/]+$")
    execute_process(COMMAND "${CPACK_CUSTOMER_OBJCOPY}" --remove-section=.comment "${staged}/${entry}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(CPACK_GENERATOR STREQUAL "DEB" AND entry MATCHES "(^|/)share/doc/customer/copyright$")
    file(COPY_FILE "${CPACK_CUSTOMER_DEBIAN_COPYRIGHT}" "${staged}/${entry}")
  endif()
  if(entry MATCHES "(^|/)bin/[^/]+\\.exe$" AND
     (NOT "$ENV{CUSTOMER_AUTHENTICODE_KEY}" STREQUAL "" OR NOT "$ENV{CUSTOMER_AUTHENTICODE_SIGNATURES}" STREQUAL ""))
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/authenticode" put "${staged}/${entry}" customer.exe.sig
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
execute_process(
  COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${entries} .
  WORKING_DIRECTORY "${staged}"
  COMMAND_ERROR_IS_FATAL ANY)
