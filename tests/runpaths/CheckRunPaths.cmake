# Reads the run path of each file in FILES (a ';'-list, passed with '|') with
# `readelf -d` and fails on an entry that is empty or relative: the loader
# takes either against the folder the program was started from, so a library
# left in that folder would be loaded in place of ours or the system's.
# Entries may be absolute or start with $ORIGIN.
include(${CMAKE_CURRENT_LIST_DIR}/../BuiltFileChecks.cmake)

function(check_run_path file out)
  execute_process(COMMAND readelf -d "${file}" OUTPUT_VARIABLE dynamic
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    set(${out} "${${out}}${file}: readelf failed: ${errors}\n" PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" lines "${dynamic}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*\\[([^]]*)\\].*" "\\1" path "${line}")
    # Split by hand: a CMake list drops nothing, so an empty entry stays.
    string(REPLACE ":" ";" entries "${path}")
    if(path STREQUAL "" OR path MATCHES "^:|:$|::")
      string(APPEND ${out} "${file}: run path '${path}' has an empty entry\n")
    endif()
    foreach(entry IN LISTS entries)
      if(NOT entry STREQUAL "" AND NOT entry MATCHES "^(/|\\$ORIGIN)")
        string(APPEND ${out} "${file}: run path '${path}' has the relative entry '${entry}'\n")
      endif()
    endforeach()
  endforeach()
  set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

mqt_check_built_files(check_run_path)
