# mqt_tree_targets(dir out): the targets defined in dir and every folder
# below it, for the checks that run over the tree's own targets
# (LinkGraph.cmake, IncludePrefixes.cmake).
include_guard(GLOBAL)

function(mqt_tree_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    mqt_tree_targets(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# mqt_in_dirs(path dirs out): whether path lies in one of dirs, folders
# relative to the source tree's root.
function(mqt_in_dirs path dirs out)
  set(inside FALSE)
  foreach(dir IN LISTS dirs)
    set(dir ${CMAKE_SOURCE_DIR}/${dir})
    cmake_path(IS_PREFIX dir "${path}" NORMALIZE within)
    if(within)
      set(inside TRUE)
    endif()
  endforeach()
  set(${out} ${inside} PARENT_SCOPE)
endfunction()

# mqt_target_sources(target pattern out): the target's sources whose names
# match the expression, as absolute paths (generator expressions left out).
function(mqt_target_sources target pattern out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(found)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<" OR NOT source MATCHES "${pattern}")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${dir}/${source}")
    endif()
    list(APPEND found "${source}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
