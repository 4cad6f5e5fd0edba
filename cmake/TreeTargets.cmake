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
