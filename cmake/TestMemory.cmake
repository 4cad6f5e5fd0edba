# Run by CTest as it reads the tests, after the file that added a test
# program's tests: gives each of them the memory it takes, as the resource
# "memory" in MiB (RESOURCE_GROUPS), so that CTest, given the machine's
# available memory by scripts/test, never starts more tests than the memory
# holds. The program's figure, or the figure of the last of its patterns the
# test's name matches.
#
# Set by the including file: MQT_MEMORY_TESTS_FILE (the file that added the
# tests), MQT_MEMORY_DEFAULT (MiB) and MQT_MEMORY_OF (a list of pairs: a
# regular expression, its MiB).
if(NOT EXISTS "${MQT_MEMORY_TESTS_FILE}")
  return()
endif()
file(STRINGS "${MQT_MEMORY_TESTS_FILE}" added REGEX "^ *add_test\\(")
foreach(line IN LISTS added)
  if(NOT line MATCHES "^ *add_test\\( *\\[(=*)\\[([^]]+)\\]")
    continue()
  endif()
  set(test "${CMAKE_MATCH_2}")
  set(memory ${MQT_MEMORY_DEFAULT})
  set(pairs ${MQT_MEMORY_OF})
  list(LENGTH pairs count)
  while(count GREATER 1)
    list(POP_FRONT pairs pattern figure)
    if(test MATCHES "${pattern}")
      set(memory ${figure})
    endif()
    list(LENGTH pairs count)
  endwhile()
  set_tests_properties("${test}" PROPERTIES RESOURCE_GROUPS "memory:${memory}")
endforeach()
