# How many compiles of the Qt layer's units run at once.
#
#   mqt_pool_heavy_compiles()     called once, after every target is defined:
#                                 the compiles of every target under app/ui/
#                                 and app/presentation/ share the Ninja pool
#                                 mqt_heavy_compile of MQT_HEAVY_COMPILE_JOBS
#                                 jobs (0: no pool).
#
# A unity compile of view models, views or presentation models takes 2 to
# 5 GB under the sanitizers, four times what the rest of the tree's take;
# those targets come last in the build, so a build with a job per core ends
# with as many of them at once and runs the machine out of memory.
# scripts/build sizes the pool from the available memory.
include_guard(GLOBAL)
include(TreeTargets)

set(MQT_HEAVY_COMPILE_JOBS 0 CACHE STRING
    "Compiles of the Qt layer's units at once (a Ninja pool; 0: no limit)")

function(mqt_pool_heavy_compiles)
  if(NOT CMAKE_GENERATOR MATCHES "Ninja" OR NOT MQT_HEAVY_COMPILE_JOBS GREATER 0)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS mqt_heavy_compile=${MQT_HEAVY_COMPILE_JOBS})
  foreach(area app/ui app/presentation)
    mqt_tree_targets(${CMAKE_SOURCE_DIR}/${area} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        set_target_properties(${target} PROPERTIES JOB_POOL_COMPILE mqt_heavy_compile)
      endif()
    endforeach()
  endforeach()
endfunction()
