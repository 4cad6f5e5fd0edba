# cmake -DCASE=<case> -DSOURCE=<this folder> -DBINARY=<build folder>
#       [-DEXPECT=<cycle as the check shows it>] -P RunCase.cmake
# Configures the small project for one case: without EXPECT it must pass;
# with EXPECT it must fail and name that cycle.
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DMQT_LINK_GRAPH_CASE=${CASE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT DEFINED EXPECT)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Case ${CASE}: the configure failed:\n${output}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "Case ${CASE}: the configure passed over a cycle:\n${output}")
endif()
string(FIND "${output}" "Link cycle among the tree's targets: ${EXPECT}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "Case ${CASE}: the failure does not name the cycle ${EXPECT}:\n${output}")
endif()
