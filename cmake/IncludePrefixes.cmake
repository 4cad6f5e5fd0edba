# Every public header's include prefix belongs to one library.
#
#   mqt_check_include_prefixes()  called once, after every target is defined:
#                                 writes each library's include prefixes to
#                                 <build>/include-prefixes.txt and fails the
#                                 configure on a prefix that two libraries
#                                 publish, naming the prefix and the libraries.
#
# A header's include prefix is the folder its include line names, relative to
# the folder the line starts from: "dp/discovery/" for
# #include "dp/discovery/PrinterInfo.h". A library publishes the headers of
# its public header sets (mqt_public_headers, target_sources FILE_SET HEADERS
# PUBLIC or INTERFACE) under their base folders, and, for a folder of the
# source tree in its INTERFACE_INCLUDE_DIRECTORIES that is no header set's
# base folder, every header below that folder. A folder that some header set
# has as its base belongs to the sets that list its headers: a library that
# only names the folder in its include directories uses those headers.
#
# A prefix nested in another is a prefix of its own ("dp/commands/" beside
# the printer library's "dp/"). A target whose headers are another
# library's says so with the target property MQT_HEADERS_OF (that library's
# target name): a header-only part of it, a second build of its sources, a
# piece split off for users that link only that; its prefixes count as the
# library's.
#
# MQT_SHARED_INCLUDE_PREFIXES (below) names the prefixes that several
# libraries publish on purpose, each with the libraries that may; the check
# passes those and lists them in the file as shared.

# Prefixes several libraries publish on purpose: "<prefix> <library>...".
# A prefix shared by any other library, or by fewer, still fails.
set(MQT_SHARED_INCLUDE_PREFIXES
  # The image vocabulary's identifiers, images and pixel buffers are
  # included under qmk/image/ throughout the models above it, beside the
  # image pipeline's own headers (README.md).
  "qmk/image/ mqt_image mqt_image_core"
  # The gallery-wrap entries and files below the user data library, the
  # side images below the image library and the gallery-wrap models above
  # the print job library (app/model/gallerywrap/README.md).
  "qmk/gallerywrap/ mqt_gallerywrap mqt_gallerywrap_files mqt_gallerywrap_model"
  # The print job's draw items and printer marks sit below the layout, its
  # draw-contents creator, render and image requests above the image model;
  # both are included under qmk/printjob/ (app/model/printjob/README.md).
  "qmk/printjob/ mqt_printjob mqt_printjob_core"
  # The print settings' records sit below the layout, the rest of the print
  # settings above it; both are included under qmk/printsettings/
  # (app/model/printsettings/README.md).
  "qmk/printsettings/ mqt_printsettings mqt_printsettings_records"
  # The corrections sit below the layout, the trim window's and the
  # correction previews' models above the image model; both are included
  # under qmk/color/ (app/model/color/README.md).
  "qmk/color/ mqt_color mqt_color_model"
  # The favourite records and their files sit below the layout, the undo
  # history above it; both are included under qmk/userdata/
  # (app/model/userdata/README.md).
  "qmk/userdata/ mqt_userdata mqt_userdata_model"
)

include(${CMAKE_CURRENT_LIST_DIR}/TreeTargets.cmake)

# The folders of the source tree in a list of include directories, with the
# build-tree side of $<BUILD_INTERFACE:...> taken and $<INSTALL_INTERFACE:...>
# left out.
function(_mqt_include_prefix_source_dirs entries out)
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

# The include prefix of header under base ("" for a header right in base).
function(_mqt_include_prefix_of header base out)
  cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${base} OUTPUT_VARIABLE relative)
  cmake_path(GET relative PARENT_PATH folder)
  if(folder STREQUAL "")
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "${folder}/" PARENT_SCOPE)
  endif()
endfunction()

# Adds prefix to library's list and library to prefix's.
function(_mqt_include_prefix_add library prefix)
  if(prefix STREQUAL "")
    set(key "<none>")
  else()
    set(key "${prefix}")
  endif()
  string(MAKE_C_IDENTIFIER "${key}" id)
  get_property(owners GLOBAL PROPERTY _MQT_INCLUDE_PREFIX_OWNERS_${id})
  if(NOT library IN_LIST owners)
    set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_PREFIX_OWNERS_${id} ${library})
  endif()
  get_property(known GLOBAL PROPERTY _MQT_INCLUDE_PREFIXES)
  if(NOT key IN_LIST known)
    set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_PREFIXES "${key}")
  endif()
  get_property(mine GLOBAL PROPERTY _MQT_INCLUDE_PREFIXES_OF_${library})
  if(NOT key IN_LIST mine)
    set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_PREFIXES_OF_${library} "${key}")
  endif()
endfunction()

function(mqt_check_include_prefixes)
  mqt_tree_targets(${CMAKE_SOURCE_DIR} targets)
  set(library_types STATIC_LIBRARY SHARED_LIBRARY MODULE_LIBRARY OBJECT_LIBRARY INTERFACE_LIBRARY)

  # The public header sets: their base folders, and per target its headers
  # with their bases.
  set(set_bases)
  set(set_targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type IN_LIST library_types)
      continue()
    endif()
    get_target_property(sets ${target} INTERFACE_HEADER_SETS)
    if(NOT sets)
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(pairs)
    foreach(set_name IN LISTS sets)
      if(set_name STREQUAL "HEADERS")
        set(suffix "")
      else()
        set(suffix "_${set_name}")
      endif()
      get_target_property(files ${target} HEADER_SET${suffix})
      get_target_property(bases ${target} HEADER_DIRS${suffix})
      set(normal_bases)
      foreach(base IN LISTS bases)
        cmake_path(ABSOLUTE_PATH base BASE_DIRECTORY ${source_dir} NORMALIZE)
        string(REGEX REPLACE "/$" "" base "${base}")
        list(APPEND normal_bases ${base})
        list(APPEND set_bases ${base})
      endforeach()
      foreach(file IN LISTS files)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${source_dir} NORMALIZE)
        foreach(base IN LISTS normal_bases)
          cmake_path(IS_PREFIX base "${file}" under)
          if(under)
            list(APPEND pairs "${file}|${base}")
            break()
          endif()
        endforeach()
      endforeach()
    endforeach()
    set_property(GLOBAL PROPERTY _MQT_INCLUDE_PREFIX_SET_${target} ${pairs})
    list(APPEND set_targets ${target})
  endforeach()
  list(REMOVE_DUPLICATES set_bases)

  set_property(GLOBAL PROPERTY _MQT_INCLUDE_PREFIXES)
  set(libraries)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type IN_LIST library_types)
      continue()
    endif()
    get_target_property(library ${target} MQT_HEADERS_OF)
    if(NOT library)
      set(library ${target})
    endif()
    set(found FALSE)
    if(target IN_LIST set_targets)
      get_property(pairs GLOBAL PROPERTY _MQT_INCLUDE_PREFIX_SET_${target})
      foreach(pair IN LISTS pairs)
        string(REPLACE "|" ";" parts "${pair}")
        list(GET parts 0 file)
        list(GET parts 1 base)
        _mqt_include_prefix_of(${file} ${base} prefix)
        _mqt_include_prefix_add(${library} "${prefix}")
        set(found TRUE)
      endforeach()
    endif()
    get_target_property(entries ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(entries)
      _mqt_include_prefix_source_dirs("${entries}" dirs)
      foreach(dir IN LISTS dirs)
        if(dir IN_LIST set_bases)
          continue()
        endif()
        file(GLOB_RECURSE headers LIST_DIRECTORIES false
          ${dir}/*.h ${dir}/*.hh ${dir}/*.hpp ${dir}/*.hxx)
        foreach(header IN LISTS headers)
          _mqt_include_prefix_of(${header} ${dir} prefix)
          _mqt_include_prefix_add(${library} "${prefix}")
          set(found TRUE)
        endforeach()
      endforeach()
    endif()
    if(found AND NOT library IN_LIST libraries)
      list(APPEND libraries ${library})
    endif()
    if(found AND NOT library STREQUAL target)
      set_property(GLOBAL APPEND PROPERTY _MQT_INCLUDE_PREFIX_PARTS_${library} ${target})
    endif()
  endforeach()

  # The list per library, then the prefixes that more than one publishes.
  set(report "# The include prefixes of each library's public headers (cmake/IncludePrefixes.cmake).\n")
  list(SORT libraries)
  foreach(library IN LISTS libraries)
    get_property(mine GLOBAL PROPERTY _MQT_INCLUDE_PREFIXES_OF_${library})
    get_property(parts GLOBAL PROPERTY _MQT_INCLUDE_PREFIX_PARTS_${library})
    list(SORT mine)
    list(JOIN mine " " shown)
    if(parts)
      list(SORT parts)
      list(JOIN parts " " parts)
      string(APPEND report "${library} (with ${parts}): ${shown}\n")
    else()
      string(APPEND report "${library}: ${shown}\n")
    endif()
  endforeach()
  get_property(known GLOBAL PROPERTY _MQT_INCLUDE_PREFIXES)
  list(SORT known)
  set(clashes)
  foreach(key IN LISTS known)
    string(MAKE_C_IDENTIFIER "${key}" id)
    get_property(owners GLOBAL PROPERTY _MQT_INCLUDE_PREFIX_OWNERS_${id})
    list(LENGTH owners count)
    if(count LESS 2)
      continue()
    endif()
    list(SORT owners)
    list(JOIN owners ", " shown)
    set(allowed FALSE)
    foreach(entry IN LISTS MQT_SHARED_INCLUDE_PREFIXES)
      string(REGEX REPLACE "[ \t]+" ";" entry "${entry}")
      list(POP_FRONT entry prefix)
      if(prefix STREQUAL key)
        set(allowed TRUE)
        foreach(owner IN LISTS owners)
          if(NOT owner IN_LIST entry)
            set(allowed FALSE)
          endif()
        endforeach()
      endif()
    endforeach()
    if(allowed)
      string(APPEND report "shared on purpose: ${key} (${shown})\n")
    else()
      string(APPEND clashes "  ${key} is published by ${shown}\n")
    endif()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/include-prefixes.txt "${report}")
  if(clashes)
    message(FATAL_ERROR "Include prefixes that more than one library publishes:\n${clashes}"
      "An include line names the library a header comes from: give each library a "
      "prefix of its own (the folder under its include/), or mark a target whose headers "
      "are another library's with the target property MQT_HEADERS_OF. The prefixes per library "
      "are in ${CMAKE_BINARY_DIR}/include-prefixes.txt.")
  endif()
endfunction()
