# A target includes only headers of the libraries it links.
#
#   mqt_check_include_links()   called once, after every target is defined:
#                               fails the configure on each target that adds
#                               another library's include folder without
#                               linking that library, and on each include of a
#                               header whose library the includer does not
#                               link, naming the target and the library.
#
# A library owns the folders it publishes (the base folders of its public
# header sets, the folders of the source tree in its
# INTERFACE_INCLUDE_DIRECTORIES) that lie inside its own folder, unless a
# library defined nearer to the folder publishes it too; a folder a library
# publishes from outside its own folder is borrowed there. A header belongs
# to the library whose public header set lists it, else to the owner of the
# folder it sits in.
#
# A target may add an owned folder to its include directories
# (INCLUDE_DIRECTORIES or INTERFACE_INCLUDE_DIRECTORIES) only when it is the
# owner or links it; it may include a library's header (an include line of
# its sources or of its public headers, found below a folder some library
# publishes, not beside the including file) only when it is that library or
# links it. Links count through the link graph's edges (cmake/LinkGraph.cmake),
# so a library linked through another counts. A part of a library (target
# property MQT_HEADERS_OF, cmake/IncludePrefixes.cmake) that names one of the
# library's folders among its include directories gives the library's headers
# in that folder to the targets that link the part; a target whose headers
# are a library's counts as that library.
#
# A library may keep some of its headers to itself and the floors above it
# that build on its doors: MQT_INNER_HEADERS names those headers as they are
# included, MQT_INNER_HEADERS_KEPT_FROM the folders (relative to the source
# tree) whose libraries and test programs may not include them. The core
# keeps its mediator and containers from the presentation models and their
# tests, which reach the services through each area's door, so that a
# presentation model does not read the whole document's header load and does
# not build on how the core makes its services, and its tests set up and
# inspect a started document as the models do.
#
# The failure lists every offence, one line each:
#   <target> adds <folder>, the include folder of <library>, without linking it
#   <target> includes <header> of <library> (<file>) without linking it
#   <target> includes <header>, an inner header of <library> (<file>)

include(${CMAKE_CURRENT_LIST_DIR}/TreeTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LinkGraph.cmake)

# The folders of the source tree in a list of include directories, with the
# build-tree side of $<BUILD_INTERFACE:...> taken and $<INSTALL_INTERFACE:...>
# left out.
function(_mqt_include_links_source_dirs entries out)
  set(dirs)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^\\$<INSTALL_INTERFACE:")
      continue()
    endif()
    if(entry MATCHES "^\\$<BUILD_INTERFACE:(.*)>$")
      set(entry ${CMAKE_MATCH_1})
    endif()
    if(entry MATCHES "\\$<" OR NOT IS_ABSOLUTE "${entry}")
      continue()
    endif()
    cmake_path(NORMAL_PATH entry)
    string(REGEX REPLACE "/$" "" entry "${entry}")
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${entry}" inside)
    if(inside)
      list(APPEND dirs ${entry})
    endif()
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# The targets that target reaches through the link graph's edges.
function(_mqt_include_links_reach target out)
  get_property(done GLOBAL PROPERTY _MQT_INCLUDE_LINKS_REACH_${target} SET)
  if(done)
    get_property(reach GLOBAL PROPERTY _MQT_INCLUDE_LINKS_REACH_${target})
    set(${out} ${reach} PARENT_SCOPE)
    return()
  endif()
  set(reach)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue node)
    get_property(edges GLOBAL PROPERTY _MQT_INCLUDE_LINKS_EDGES_${node})
    foreach(next IN LISTS edges)
      if(NOT next IN_LIST reach)
        list(APPEND reach ${next})
        list(APPEND queue ${next})
      endif()
    endforeach()
  endwhile()
  set_property(GLOBAL PROPERTY _MQT_INCLUDE_LINKS_REACH_${target} ${reach})
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The library a failure names for a list of owners: the first, or the
# library whose headers it holds when it is a part of one.
function(_mqt_include_links_shown_owner owners out)
  list(GET owners 0 owner)
  get_target_property(library ${owner} MQT_HEADERS_OF)
  if(library)
    set(owner ${library})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

function(mqt_check_include_links)
  mqt_tree_targets(${CMAKE_SOURCE_DIR} targets)
  set(library_types STATIC_LIBRARY SHARED_LIBRARY MODULE_LIBRARY OBJECT_LIBRARY INTERFACE_LIBRARY)
  set(header_pattern "\\.(h|hh|hpp|hxx)$")

  # The published folders per library, the header sets' files, the edges.
  set(published)
  foreach(target IN LISTS targets)
    _mqt_link_graph_edges(${target} edges)
    set_property(GLOBAL PROPERTY _MQT_INCLUDE_LINKS_EDGES_${target} ${edges})
    get_target_property(type ${target} TYPE)
    if(NOT type IN_LIST library_types)
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(folders)
    get_target_property(sets ${target} INTERFACE_HEADER_SETS)
    if(sets)
      foreach(set_name IN LISTS sets)
        if(set_name STREQUAL "HEADERS")
          set(suffix "")
        else()
          set(suffix "_${set_name}")
        endif()
        get_target_property(files ${target} HEADER_SET${suffix})
        get_target_property(bases ${target} HEADER_DIRS${suffix})
        foreach(base IN LISTS bases)
          cmake_path(ABSOLUTE_PATH base BASE_DIRECTORY ${source_dir} NORMALIZE)
          string(REGEX REPLACE "/$" "" base "${base}")
          list(APPEND folders ${base})
        endforeach()
        foreach(file IN LISTS files)
          cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${source_dir} NORMALIZE)
          string(MAKE_C_IDENTIFIER "${file}" id)
          set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_LINKS_SET_OWNER_${id} ${target})
          set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_LINKS_SET_FILES_${target} ${file})
        endforeach()
      endforeach()
    endif()
    get_target_property(entries ${target} INTERFACE_INCLUDE_DIRECTORIES)
    set(dirs)
    if(entries)
      _mqt_include_links_source_dirs("${entries}" dirs)
      list(APPEND folders ${dirs})
    endif()
    list(REMOVE_DUPLICATES folders)
    get_target_property(library ${target} MQT_HEADERS_OF)
    foreach(folder IN LISTS folders)
      string(MAKE_C_IDENTIFIER "${folder}" id)
      cmake_path(IS_PREFIX source_dir "${folder}" inside)
      if(inside)
        # The owners are the publishers defined nearest to the folder.
        string(LENGTH "${source_dir}" depth)
        get_property(best GLOBAL PROPERTY _MQT_INCLUDE_LINKS_DEPTH_${id})
        if(NOT best OR depth GREATER best)
          set_property(GLOBAL PROPERTY _MQT_INCLUDE_LINKS_DEPTH_${id} ${depth})
          set_property(GLOBAL PROPERTY _MQT_INCLUDE_LINKS_OWNERS_${id} ${target})
        elseif(depth EQUAL best)
          set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_LINKS_OWNERS_${id} ${target})
        endif()
        list(APPEND published ${folder})
      endif()
      if(library AND folder IN_LIST dirs)
        set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_LINKS_PARTS_${id} ${target})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES published)
  # Longest first, so that a header's folder is the innermost one.
  list(SORT published ORDER DESCENDING)

  set(offences)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR type STREQUAL "GLOBAL_TARGET")
      continue()
    endif()
    _mqt_include_links_reach(${target} reach)
    # The libraries whose inner headers this target (a library or a test
    # program) may not include.
    set(kept_from)
    get_target_property(own_dir ${target} SOURCE_DIR)
    foreach(other IN LISTS reach)
      if(NOT TARGET ${other})
        continue()
      endif()
      get_target_property(folders ${other} MQT_INNER_HEADERS_KEPT_FROM)
      if(NOT folders OR other STREQUAL target)
        continue()
      endif()
      foreach(folder IN LISTS folders)
        cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR} NORMALIZE)
        cmake_path(IS_PREFIX folder "${own_dir}" NORMALIZE below)
        if(below)
          list(APPEND kept_from ${other})
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES kept_from)
    list(APPEND reach ${target})
    get_target_property(library ${target} MQT_HEADERS_OF)
    if(library)
      list(APPEND reach ${library})
    endif()

    # The include folders the target adds.
    set(added)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(entries ${target} INCLUDE_DIRECTORIES)
      if(entries)
        _mqt_include_links_source_dirs("${entries}" dirs)
        list(APPEND added ${dirs})
      endif()
    endif()
    get_target_property(entries ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(entries)
      _mqt_include_links_source_dirs("${entries}" dirs)
      list(APPEND added ${dirs})
    endif()
    list(REMOVE_DUPLICATES added)
    foreach(folder IN LISTS added)
      string(MAKE_C_IDENTIFIER "${folder}" id)
      get_property(owners GLOBAL PROPERTY _MQT_INCLUDE_LINKS_OWNERS_${id})
      if(NOT owners)
        continue()
      endif()
      get_property(parts GLOBAL PROPERTY _MQT_INCLUDE_LINKS_PARTS_${id})
      set(linked FALSE)
      foreach(owner IN LISTS owners parts)
        if(owner IN_LIST reach)
          set(linked TRUE)
        endif()
      endforeach()
      if(NOT linked)
        _mqt_include_links_shown_owner("${owners}" owner)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE shown)
        string(APPEND offences
          "  ${target} adds ${shown}, the include folder of ${owner}, without linking it\n")
      endif()
    endforeach()

    # The include lines of its sources and public headers.
    set(files)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(c|cc|cpp|cxx|h|hh|hpp|hxx)$")
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${source}" inside)
        if(inside AND EXISTS ${source})
          list(APPEND files ${source})
        endif()
      endforeach()
    endif()
    get_property(set_files GLOBAL PROPERTY _MQT_INCLUDE_LINKS_SET_FILES_${target})
    list(APPEND files ${set_files})
    list(REMOVE_DUPLICATES files)
    # The headers beside an included file that it includes (a test's
    # fixture headers) are read as its own lines are.
    set(pending ${files})
    while(pending)
      list(POP_FRONT pending file)
      string(MAKE_C_IDENTIFIER "${file}" file_id)
      get_property(scanned GLOBAL PROPERTY _MQT_INCLUDE_LINKS_LINES_${file_id} SET)
      if(NOT scanned)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
        set(names)
        foreach(line IN LISTS lines)
          string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" name "${line}")
          list(APPEND names ${name})
        endforeach()
        set_property(GLOBAL PROPERTY _MQT_INCLUDE_LINKS_LINES_${file_id} ${names})
      endif()
      get_property(names GLOBAL PROPERTY _MQT_INCLUDE_LINKS_LINES_${file_id})
      cmake_path(GET file PARENT_PATH here)
      foreach(name IN LISTS names)
        if(NOT name MATCHES "${header_pattern}")
          continue()
        endif()
        if(EXISTS ${here}/${name})
          set(beside ${here}/${name})
          cmake_path(NORMAL_PATH beside)
          if(NOT beside IN_LIST files)
            list(APPEND files ${beside})
            list(APPEND pending ${beside})
          endif()
          continue()
        endif()
        string(MAKE_C_IDENTIFIER "${name}" name_id)
        get_property(known GLOBAL PROPERTY _MQT_INCLUDE_LINKS_HEADER_${name_id} SET)
        if(NOT known)
          # The library the header belongs to: the header set that lists
          # it, else the owner of the innermost published folder holding it.
          set(header_owners)
          foreach(folder IN LISTS published)
            if(EXISTS ${folder}/${name})
              string(MAKE_C_IDENTIFIER "${folder}/${name}" header_id)
              get_property(header_owners GLOBAL PROPERTY _MQT_INCLUDE_LINKS_SET_OWNER_${header_id})
              string(MAKE_C_IDENTIFIER "${folder}" id)
              if(NOT header_owners)
                get_property(header_owners GLOBAL PROPERTY _MQT_INCLUDE_LINKS_OWNERS_${id})
              endif()
              # A part that publishes the whole folder for its library
              # gives that library's headers in it.
              get_property(parts GLOBAL PROPERTY _MQT_INCLUDE_LINKS_PARTS_${id})
              foreach(part IN LISTS parts)
                get_target_property(library ${part} MQT_HEADERS_OF)
                if(library IN_LIST header_owners)
                  list(APPEND header_owners ${part})
                endif()
              endforeach()
              break()
            endif()
          endforeach()
          set_property(GLOBAL PROPERTY _MQT_INCLUDE_LINKS_HEADER_${name_id} ${header_owners})
        endif()
        get_property(header_owners GLOBAL PROPERTY _MQT_INCLUDE_LINKS_HEADER_${name_id})
        if(NOT header_owners)
          continue()
        endif()
        foreach(keeper IN LISTS kept_from)
          get_target_property(inner ${keeper} MQT_INNER_HEADERS)
          if(keeper IN_LIST header_owners AND name IN_LIST inner)
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE shown)
            string(APPEND offences
              "  ${target} includes ${name}, an inner header of ${keeper} (${shown})\n")
          endif()
        endforeach()
        set(linked FALSE)
        foreach(owner IN LISTS header_owners)
          if(owner IN_LIST reach)
            set(linked TRUE)
          endif()
        endforeach()
        if(NOT linked)
          _mqt_include_links_shown_owner("${header_owners}" owner)
          cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE shown)
          string(APPEND offences
            "  ${target} includes ${name} of ${owner} (${shown}) without linking it\n")
        endif()
      endforeach()
    endwhile()
  endforeach()
  if(offences)
    message(FATAL_ERROR "Includes that do not follow the links:\n${offences}"
      "A target includes only headers of the libraries it links: link the library, or move "
      "what both sides use into a library below them; a target never adds another "
      "library's include folder itself; a library kept from another's inner headers uses "
      "that library's door headers instead.")
  endif()
endfunction()
