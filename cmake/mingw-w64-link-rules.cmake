# For cmake/mingw-w64-x86_64.cmake, read once CMake's rules for Windows with
# GNU tools are set: a program links its objects as they are, named in a
# response file, and not through the archive of them that those rules make
# first for GCC older than 4.4 (objects.a). The archiver that makes it loads
# every linker plugin it finds (/usr/lib/bfd-plugins: GCC's, and each LLVM's
# installed), which no build of this project needs.
foreach(lang C CXX)
  string(REPLACE "-Wl,--whole-archive <OBJECT_DIR>/objects.a -Wl,--no-whole-archive" "<OBJECTS>"
                 rule "${CMAKE_${lang}_LINK_EXECUTABLE}")
  list(FILTER rule EXCLUDE REGEX "objects\\.a")
  set(CMAKE_${lang}_LINK_EXECUTABLE "${rule}")
  set(CMAKE_${lang}_USE_RESPONSE_FILE_FOR_OBJECTS 1)
endforeach()
