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

# A package preset may name a variant, which the archive's name then says.
if(CPACK_CUSTOMER_VARIANT)
  string(APPEND CPACK_PACKAGE_FILE_NAME "-${CPACK_CUSTOMER_VARIANT}")
endif()
