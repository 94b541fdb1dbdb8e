# Run by cpack after it has made each package.

# CPack lays the files into its archives in the order the filesystem lists
# them, which differs from one filesystem to another, and its tarball records
# the builder's own user and group. So the staged files are packed again, in
# name order, every member stamped with SOURCE_DATE_EPOCH: the tarball with
# GNU tar, owned by root and compressed with no name or time in its header;
# the zip with cmake's own archiver.
get_filename_component(top "${CPACK_TEMPORARY_DIRECTORY}" NAME)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.tar\\.gz$")
    find_program(tar NAMES gtar tar REQUIRED)
    execute_process(COMMAND "${tar}" --version OUTPUT_VARIABLE version)
    if(NOT version MATCHES "GNU tar")
      message(FATAL_ERROR "packing ${package} needs GNU tar; ${tar} is another")
    endif()
    execute_process(
      COMMAND "${tar}" --create --format=gnu --sort=name "--mtime=@$ENV{SOURCE_DATE_EPOCH}"
              --owner=0 --group=0 --numeric-owner
              --directory "${CPACK_TOPLEVEL_DIRECTORY}" "${top}"
      COMMAND "${CPACK_CUSTOMER_GZIP}" -9n
      OUTPUT_FILE "${package}"
      COMMAND_ERROR_IS_FATAL ANY)
  elseif(package MATCHES "\\.zip$")
    file(GLOB_RECURSE files RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(SORT files)
    list(JOIN files "\n" listing)
    file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/${top}.files" "${listing}\n")
    file(REMOVE "${package}")
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip "--files-from=${top}.files"
      WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
