# The walk the checks over built files share (`cmake -P` scripts given
# -DFILES=a|b|…, the files joined with '|'): mqt_check_built_files(check)
# calls check(<file> <faults variable>) for each file that exists, which
# appends a line for each fault it finds; a file not built is a fault, and
# the script fails with every fault listed.
function(mqt_check_built_files check)
  string(REPLACE "|" ";" files "${FILES}")
  set(faults "")
  foreach(file IN LISTS files)
    if(NOT EXISTS "${file}")
      string(APPEND faults "${file}: not built\n")
      continue()
    endif()
    cmake_language(CALL ${check} "${file}" faults)
  endforeach()
  if(faults)
    message(FATAL_ERROR "${faults}")
  endif()
endfunction()
