# The memory each test asks CTest for: a program's tests get its figure, or
# the figure of the last of its patterns a test's name matches, read from
# the file that added them as CTest reads the tests; and scripts/test-memory
# offers the run what the machine has, never less than the largest figure.
#
#   cmake -DSOURCE=<tree> -DBINARY=<scratch folder> -DCTEST=<ctest> -P Check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BINARY}")
file(MAKE_DIRECTORY "${BINARY}/tests")

# The added tests as the suites' list and a discovery write them: names in
# brackets of either depth, one with a dot and a slash of a value parameter.
file(WRITE "${BINARY}/tests/added.cmake" [===[
add_test([==[program/Small.*]==] /bin/true)
add_test([=[Paper/Geometry.Sheet/A3OnTheWideRoll]=] /bin/true)
add_test([=[Paper/Geometry.Sheet/A3OnTheNarrowRoll]=] /bin/true)
add_test([==[PrintTest.ARollChosen]==] /bin/true)
]===])
file(WRITE "${BINARY}/tests/memory.cmake"
"set(MQT_MEMORY_TESTS_FILE [==[${BINARY}/tests/added.cmake]==])
set(MQT_MEMORY_DEFAULT 512)
set(MQT_MEMORY_OF [==[/A3;3000;WideRoll$;6000;^PrintTest[.];2000]==])
include([==[${SOURCE}/cmake/TestMemory.cmake]==])
")
file(WRITE "${BINARY}/tests/CTestTestfile.cmake"
"include([==[${BINARY}/tests/added.cmake]==])
include([==[${BINARY}/tests/memory.cmake]==])
")
execute_process(COMMAND "${CTEST}" --show-only=json-v1 WORKING_DIRECTORY "${BINARY}/tests"
  OUTPUT_VARIABLE listed RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests: ${errors}")
endif()

set(expected "program/Small.*=512" "Paper/Geometry.Sheet/A3OnTheWideRoll=6000"
  "Paper/Geometry.Sheet/A3OnTheNarrowRoll=3000" "PrintTest.ARollChosen=2000")
string(JSON count LENGTH "${listed}" tests)
math(EXPR last "${count} - 1")
set(found "")
foreach(i RANGE ${last})
  string(JSON name GET "${listed}" tests ${i} name)
  set(memory "none")
  string(JSON properties LENGTH "${listed}" tests ${i} properties)
  math(EXPR lastProperty "${properties} - 1")
  foreach(p RANGE ${lastProperty})
    string(JSON property GET "${listed}" tests ${i} properties ${p} name)
    if(property STREQUAL "RESOURCE_GROUPS")
      string(JSON type GET "${listed}" tests ${i} properties ${p} value 0 requirements 0 .type)
      string(JSON memory GET "${listed}" tests ${i} properties ${p} value 0 requirements 0 slots)
      if(NOT type STREQUAL "memory")
        set(memory "${type}:${memory}")
      endif()
    endif()
  endforeach()
  list(APPEND found "${name}=${memory}")
endforeach()
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "the tests ask\n  ${found}\nnot\n  ${expected}")
endif()

# The offer: the machine's memory, or the largest figure when that is more.
function(offer largest out)
  file(WRITE "${BINARY}/build/test-memory-largest-mib" "${largest}\n")
  execute_process(COMMAND "${SOURCE}/scripts/test-memory" "${BINARY}/build"
    OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT file STREQUAL "${BINARY}/build/test-resources.json")
    message(FATAL_ERROR "scripts/test-memory failed (${result}): ${file}")
  endif()
  file(READ "${file}" spec)
  string(JSON slots GET "${spec}" local 0 memory 0 slots)
  string(JSON major GET "${spec}" version major)
  if(NOT major EQUAL 1)
    message(FATAL_ERROR "a resource file of version ${major}")
  endif()
  set(${out} ${slots} PARENT_SCOPE)
endfunction()
file(MAKE_DIRECTORY "${BINARY}/build")
file(STRINGS /proc/meminfo available REGEX "^MemAvailable:")
string(REGEX REPLACE "[^0-9]" "" available "${available}")
math(EXPR available "${available} / 1024")
offer(1 slots)
if(slots LESS_EQUAL 1 OR slots GREATER available)
  message(FATAL_ERROR "offered ${slots} MiB with ${available} MiB available")
endif()
offer(99999999 slots)
if(NOT slots EQUAL 99999999)
  message(FATAL_ERROR "offered ${slots} MiB, less than a test's 99999999")
endif()
