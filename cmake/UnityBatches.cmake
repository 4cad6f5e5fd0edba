# The size of every target's unity batches.
#
#   mqt_balance_unity_batches()   called once, after every target is defined:
#                                 gives each library, program and test program
#                                 the batch size that splits its sources into
#                                 as few compiles as MQT_UNITY_BATCH_MAX allows,
#                                 all of about the same size.
#
# At -O0 with the sanitizers most of a compile is the code of the inline
# functions and templates it uses (the standard library's, GoogleTest's), which
# every compile of a target emits again; a target of 17 sources in batches of
# sixteen paid for that twice, for one source. A target of up to
# MQT_UNITY_BATCH_MAX sources compiles as one batch; a larger one in the
# fewest batches of at most that many, evenly filled (50 sources: three of 17,
# not three of 16 and one of 2). The sources stay in the order their CMake
# file lists them.
include_guard(GLOBAL)
include(TreeTargets)

set(MQT_UNITY_BATCH_MAX 48)

# How many of a target's sources of one language go into its unity batches.
function(_mqt_unity_sources target lang out)
  if(lang STREQUAL "CXX")
    set(pattern "\\.(cpp|cc|cxx)$")
  else()
    set(pattern "\\.c$")
  endif()
  mqt_target_sources(${target} "${pattern}" sources)
  set(count 0)
  foreach(source IN LISTS sources)
    # CMake keeps a source with flags of its own out of the batches.
    set(apart FALSE)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS
                     COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value "${source}" TARGET_DIRECTORY ${target} ${property})
      if(value AND NOT value STREQUAL "NOTFOUND")
        set(apart TRUE)
      endif()
    endforeach()
    if(NOT apart)
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(mqt_balance_unity_batches)
  mqt_tree_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity)
      continue()
    endif()
    # The batch size holds for both languages: the larger count sets it.
    _mqt_unity_sources(${target} CXX cxx)
    _mqt_unity_sources(${target} C c)
    set(count ${cxx})
    if(c GREATER count)
      set(count ${c})
    endif()
    if(count LESS_EQUAL MQT_UNITY_BATCH_MAX)
      set(size ${MQT_UNITY_BATCH_MAX})
    else()
      math(EXPR batches "(${count} + ${MQT_UNITY_BATCH_MAX} - 1) / ${MQT_UNITY_BATCH_MAX}")
      math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
  endforeach()
endfunction()
