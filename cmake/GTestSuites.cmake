# Run by CTest as it reads the tests: lists the test program's suites once
# per build of the program and adds one test per suite, which runs the
# suite's cases in one process. Each process start of a sanitizer build
# costs a tenth to half a second of CPU time (the loader's relocations, the
# sanitizers' set-up and their leak check), more than most cases take.
#
# Set by the including file: MQT_SUITES_TARGET, MQT_SUITES_PROGRAM,
# MQT_SUITES_LAUNCHER (the command that runs the program in the tests'
# environment, for the listing), MQT_SUITES_ENVIRONMENT (that environment,
# which each suite's test is given as its ENVIRONMENT: no launcher process
# for CTest to start a thousand times a run), MQT_SUITES_LIST (the file
# caching the tests added), MQT_SUITES_TIMEOUT, MQT_SUITES_PROCESSORS (the
# slots of CTest each suite takes) and MQT_SUITES_INCLUDE (the including file:
# the list is made again when it changed).
if(NOT EXISTS "${MQT_SUITES_PROGRAM}")
  add_test("${MQT_SUITES_TARGET}_NOT_BUILT" "${MQT_SUITES_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${MQT_SUITES_LIST}" OR "${MQT_SUITES_PROGRAM}" IS_NEWER_THAN "${MQT_SUITES_LIST}"
   OR "${MQT_SUITES_INCLUDE}" IS_NEWER_THAN "${MQT_SUITES_LIST}")
  execute_process(COMMAND ${MQT_SUITES_LAUNCHER} "${MQT_SUITES_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    # The test then fails with what the program said.
    set(content "add_test([==[${MQT_SUITES_TARGET}_NOT_LISTED]==]")
    foreach(word IN LISTS MQT_SUITES_LAUNCHER)
      string(APPEND content " [==[${word}]==]")
    endforeach()
    string(APPEND content " [==[${MQT_SUITES_PROGRAM}]==] --gtest_list_tests)\n")
    # Listed again at the next run.
    file(WRITE "${MQT_SUITES_LIST}.failed" "${content}")
    include("${MQT_SUITES_LIST}.failed")
    file(REMOVE "${MQT_SUITES_LIST}.failed")
    return()
  endif()
  string(REPLACE ";" "\\;" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  set(content "")
  set(split -1)
  foreach(line IN LISTS lines)
    # A suite's line starts at the margin and ends with a dot, a type or
    # value parameter's comment after it; its cases are indented.
    string(REGEX REPLACE "[ ]+#.*$" "" line "${line}")
    set(filter "")
    if(line MATCHES "^([A-Za-z_0-9/]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      set(name "${MQT_SUITES_TARGET}/${suite}")
      set(filter "${suite}.*")
      # (CTest reads this file without the policy of if(IN_LIST).)
      list(FIND MQT_SUITES_CASE_SUITES "${suite}" split)
      if(split GREATER -1)
        set(filter "")
      endif()
    elseif(line MATCHES "^  ([A-Za-z_0-9/]+)$" AND split GREATER -1)
      set(name "${MQT_SUITES_TARGET}/${suite}.${CMAKE_MATCH_1}")
      set(filter "${suite}.${CMAKE_MATCH_1}")
    endif()
    if(filter)
      string(APPEND content "add_test([==[${name}]==] [==[${MQT_SUITES_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
      string(APPEND content "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${MQT_SUITES_TIMEOUT}\n")
      if(split GREATER -1)
        string(APPEND content "  COST ${MQT_SUITES_CASE_COST}\n")
      endif()
      string(APPEND content "  PROCESSORS ${MQT_SUITES_PROCESSORS}\n")
      string(APPEND content "  ENVIRONMENT [==[${MQT_SUITES_ENVIRONMENT}]==])\n")
    endif()
  endforeach()
  file(WRITE "${MQT_SUITES_LIST}" "${content}")
endif()
include("${MQT_SUITES_LIST}")
