# The link graph of the tree's own targets must be a tree (no cycles).
#
#   mqt_check_link_cycles()   called once, after every target is defined:
#                             fails the configure with the target names of
#                             the first cycle it finds.
#
# The graph's nodes are the targets the source tree defines (imported and
# alias targets are not ours); an edge runs from a target to every target of
# ours that its LINK_LIBRARIES or INTERFACE_LINK_LIBRARIES names, also inside
# generator expressions ($<LINK_ONLY:...> of a static library's private
# links among them). CMake itself accepts cycles among static libraries and
# links them by repeating the archives; the check keeps them out of the tree.

include(${CMAKE_CURRENT_LIST_DIR}/TreeTargets.cmake)

# The targets of ours that the link list of target names, each once.
function(_mqt_link_graph_edges target out)
  get_target_property(type ${target} TYPE)
  set(items)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND items ${direct})
    endif()
  endif()
  get_target_property(usage ${target} INTERFACE_LINK_LIBRARIES)
  if(usage)
    list(APPEND items ${usage})
  endif()
  set(edges)
  foreach(item IN LISTS items)
    # Entries that target_link_libraries adds when called from another
    # folder than the target's mark where the names are looked up.
    if(item MATCHES "^::@")
      continue()
    endif()
    set(names ${item})
    if(item MATCHES "\\$<")
      string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)*" names "${item}")
    endif()
    foreach(name IN LISTS names)
      if(NOT TARGET ${name})
        continue()
      endif()
      get_target_property(aliased ${name} ALIASED_TARGET)
      if(aliased)
        set(name ${aliased})
      endif()
      get_target_property(imported ${name} IMPORTED)
      if(NOT imported AND NOT name STREQUAL target)
        list(APPEND edges ${name})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES edges)
  set(${out} ${edges} PARENT_SCOPE)
endfunction()

# Depth-first walk from node; the path walked so far is in the global
# property _MQT_LINK_GRAPH_PATH, each node's state (1 on the path, 2 done) in
# _MQT_LINK_GRAPH_STATE_<node>.
function(_mqt_link_graph_visit node)
  set_property(GLOBAL PROPERTY _MQT_LINK_GRAPH_STATE_${node} 1)
  set_property(GLOBAL APPEND PROPERTY _MQT_LINK_GRAPH_PATH ${node})
  get_property(edges GLOBAL PROPERTY _MQT_LINK_GRAPH_EDGES_${node})
  foreach(next IN LISTS edges)
    get_property(state GLOBAL PROPERTY _MQT_LINK_GRAPH_STATE_${next})
    if(state STREQUAL "1")
      get_property(path GLOBAL PROPERTY _MQT_LINK_GRAPH_PATH)
      list(FIND path ${next} start)
      list(SUBLIST path ${start} -1 cycle)
      list(APPEND cycle ${next})
      list(JOIN cycle " -> " shown)
      message(FATAL_ERROR "Link cycle among the tree's targets: ${shown}\n"
        "Each of these links the next (LINK_LIBRARIES or INTERFACE_LINK_LIBRARIES); "
        "one of the links has to go, or what both sides use has to move into a "
        "library below them.")
    elseif(NOT state)
      _mqt_link_graph_visit(${next})
    endif()
  endforeach()
  get_property(path GLOBAL PROPERTY _MQT_LINK_GRAPH_PATH)
  list(POP_BACK path)
  set_property(GLOBAL PROPERTY _MQT_LINK_GRAPH_PATH ${path})
  set_property(GLOBAL PROPERTY _MQT_LINK_GRAPH_STATE_${node} 2)
endfunction()

function(mqt_check_link_cycles)
  mqt_tree_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    _mqt_link_graph_edges(${target} edges)
    set_property(GLOBAL PROPERTY _MQT_LINK_GRAPH_EDGES_${target} ${edges})
    set_property(GLOBAL PROPERTY _MQT_LINK_GRAPH_STATE_${target})
  endforeach()
  set_property(GLOBAL PROPERTY _MQT_LINK_GRAPH_PATH)
  foreach(target IN LISTS targets)
    get_property(state GLOBAL PROPERTY _MQT_LINK_GRAPH_STATE_${target})
    if(NOT state)
      _mqt_link_graph_visit(${target})
    endif()
  endforeach()
endfunction()
