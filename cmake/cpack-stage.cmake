# Run by cpack on the staged files, before it packs them.
#
# CPack makes the staging folders under the builder's umask; a package's
# folders are 0755 whatever that was. Stripping keeps a program's .comment
# section, which only names the compilers that made it; Debian's policy wants
# it gone.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries ITEMS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  if(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  elseif(CPACK_CUSTOMER_OBJCOPY AND entry MATCHES "/bin/[^/]+$")
    execute_process(COMMAND "${CPACK_CUSTOMER_OBJCOPY}" --remove-section=.comment "${entry}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
