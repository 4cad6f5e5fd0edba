# cmake -DCASE=<case> -DSOURCE=<this folder> -DBINARY=<build folder>
#       [-DEXPECT=<line of the failure>] [-DLISTED=<line>|<line>...]
#       -P RunCase.cmake
# Configures the small project for one case: without EXPECT it must pass and
# its list of prefixes per library must hold each LISTED line; with EXPECT it
# must fail with that line.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DMQT_INCLUDE_PREFIX_CASE=${CASE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT DEFINED EXPECT)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Case ${CASE}: the configure failed:\n${output}")
  endif()
  file(STRINGS ${BINARY}/include-prefixes.txt lines)
  string(REPLACE "|" ";" listed "${LISTED}")
  foreach(line IN LISTS listed)
    if(NOT line IN_LIST lines)
      list(JOIN lines "\n" shown)
      message(FATAL_ERROR "Case ${CASE}: the list lacks \"${line}\":\n${shown}")
    endif()
  endforeach()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "Case ${CASE}: the configure passed over a shared prefix:\n${output}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
string(FIND "${flat}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "Case ${CASE}: the failure does not say \"${EXPECT}\":\n${output}")
endif()
