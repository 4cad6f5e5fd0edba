# Reads the run path of each file in FILES (a ';'-list, passed with '|') with
# `readelf -d` and fails on an entry that is empty or relative: the loader
# takes either against the folder the program was started from, so a library
# left in that folder would be loaded in place of ours or the system's.
# Entries may be absolute or start with $ORIGIN.
string(REPLACE "|" ";" files "${FILES}")
set(faults "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${file}")
    string(APPEND faults "${file}: not built\n")
    continue()
  endif()
  execute_process(COMMAND readelf -d "${file}" OUTPUT_VARIABLE dynamic
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    string(APPEND faults "${file}: readelf failed: ${errors}\n")
    continue()
  endif()
  string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" lines "${dynamic}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\\[([^]]*)\\].*" "\\1" path "${line}")
    # Split by hand: a CMake list drops nothing, so an empty entry stays.
    string(REPLACE ":" ";" entries "${path}")
    if(path STREQUAL "" OR path MATCHES "^:|:$|::")
      string(APPEND faults "${file}: run path '${path}' has an empty entry\n")
    endif()
    foreach(entry IN LISTS entries)
      if(NOT entry STREQUAL "" AND NOT entry MATCHES "^(/|\\$ORIGIN)")
        string(APPEND faults "${file}: run path '${path}' has the relative entry '${entry}'\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
