# cmake -DCASE=<case> -DSOURCE=<this folder> -DBINARY=<build folder>
#       [-DEXPECT=<line of the failure>] -P RunCase.cmake
# Configures the small project for one case: without EXPECT it must pass;
# with EXPECT it must fail with that line.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DMQT_INCLUDE_LINK_CASE=${CASE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT DEFINED EXPECT)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Case ${CASE}: the configure failed:\n${output}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "Case ${CASE}: the configure passed over an include that does not follow the links:\n${output}")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
string(FIND "${flat}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "Case ${CASE}: the failure does not say \"${EXPECT}\":\n${output}")
endif()
