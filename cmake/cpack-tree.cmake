# Included by the cpack scripts that walk a staged tree.

# Sets the variable named by out to what lies under dir, folders too, as
# paths relative to dir, in name order. Not file(GLOB_RECURSE): that reads
# dir's own path as a pattern, and under a checkout whose path holds a [ it
# would find nothing and leave the package empty. The names below dir are the
# project's own, with no newline or semicolon in them.
function(customer_list_tree dir out)
  execute_process(
    COMMAND find . -mindepth 1
    WORKING_DIRECTORY "${dir}"
    OUTPUT_VARIABLE listing
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "(^|\n)\\./" "\\1" listing "${listing}")
  string(REPLACE "\n" ";" entries "${listing}")
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()
