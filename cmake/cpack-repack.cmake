# Run by cpack after it has made each package.

# CPack lays the files into its archives in the order the filesystem lists
# them, which differs from one filesystem to another, and its tarball records
# the builder's own user and group. So the staged files are packed again, in
# name order, every member stamped with SOURCE_DATE_EPOCH: the tarball with
# GNU tar, owned by root and compressed with no name or time in its header;
# the zip with Info-ZIP's zip; the .deb with dpkg-deb.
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
  elseif(package MATCHES "\\.deb$")
    # CPack writes the .deb's outer ar headers with its members' modes, which
    # follow the builder's umask. dpkg-deb packs it again the way Debian's own
    # packages are made: fixed member modes, files owned by root, mtimes no
    # later than SOURCE_DATE_EPOCH. The tree it packs is made readable by all
    # first, whatever the umask did to it as it was unpacked.
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/deb-tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND chmod -R u+rwX,go+rX,go-w "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
      COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build "${tree}" "${package}"
      OUTPUT_QUIET
      COMMAND_ERROR_IS_FATAL ANY)
  elseif(package MATCHES "\\.zip$")
    # Info-ZIP's zip with -X records neither the builder's user and group nor
    # Unix times, only each member's DOS time, which is local time: under UTC
    # it is SOURCE_DATE_EPOCH, which the staged files carry, wherever the
    # builder lives.
    include("${CMAKE_CURRENT_LIST_DIR}/cpack-tree.cmake")
    customer_list_tree("${CPACK_TEMPORARY_DIRECTORY}" staged)
    list(TRANSFORM staged PREPEND "${top}/")
    set(entries "${top}" ${staged})
    list(JOIN entries "\n" listing)
    file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/${top}.files" "${listing}\n")
    find_program(zip zip REQUIRED)
    set(ENV{TZ} UTC0)
    file(REMOVE "${package}")
    execute_process(
      COMMAND "${zip}" -q -X -9 "${package}" -@
      INPUT_FILE "${CPACK_TOPLEVEL_DIRECTORY}/${top}.files"
      WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
