# Precompiled headers for the libraries and programs of the tree.
#
#   mqt_share_precompiled_headers()  called once, after every target is
#                                    defined: gives every library and
#                                    program one of the shared headers below.
#
# One header per kind, each built once by a target of its own and reused by
# every target of that kind (PRECOMPILE_HEADERS_REUSE_FROM):
#   mqt_pch_std   the standard library's common headers, for every C++
#                 library and program
#   mqt_pch_xml   the same and libxml2's, for a target where several sources
#                 read XML through libxml2 themselves
#   mqt_pch_qt    the same and the QtWidgets and QtGui headers the tree
#                 uses, for the targets that link QtWidgets (a header built
#                 with its macros serves no other Qt target, which takes the
#                 standard one)
# A precompiled header only serves a compile whose flags match its own, so
# every user compiles -fPIC as the header does (the libraries do already; a
# program's objects are as good with it), and a target whose libraries bring
# a feature macro of the C library (_REENTRANT from a pkg-config file) gets a
# header of its kind built with those macros (mqt_pch_std_REENTRANT); so does a
# target built with Qt's keywords off (QT_NO_KEYWORDS, for the user interface
# that includes the presentation models, whose members are named "slots").
# clang also refuses a header built with another default visibility, so
# there a target with hidden symbols (mqt_hide_symbols) gets a header of its
# kind built with hidden visibility (mqt_pch_std_hidden).
# -Winvalid-pch is an error, so a header that stops fitting fails the build
# instead of quietly costing a full parse.
#
# Left as they are: the test programs (they share mqt_test_pch, which also
# holds GoogleTest), a target whose flags are its own (the planted fuzz case,
# with the target property MQT_OWN_FLAGS), a target that names precompiled headers itself, and the clang
# fuzz build.
#
# ccache caches the users as it does the test programs': the launcher lets it
# overlook the header's macros and time stamps, and -fpch-preprocess hands
# the header on through the preprocessed source (MQT_PCH_COMPILER_FLAGS,
# cmake/Marquetta.cmake).
include_guard(GLOBAL)
include(TreeTargets)

set(MQT_PCH_STD_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstddef>
  <cstdint> <cstdio> <cstdlib> <cstring> <deque> <filesystem> <fstream> <functional>
  <limits> <map> <memory> <mutex> <numeric> <optional> <set> <sstream> <stdexcept>
  <string> <string_view> <system_error> <thread> <type_traits> <unordered_map>
  <unordered_set> <utility> <variant> <vector>)
set(MQT_PCH_XML_HEADERS <libxml/parser.h> <libxml/tree.h> <libxml/xpath.h>)
set(MQT_PCH_QT_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QTimer> <QtCore/QObject>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPainter>
  <QtWidgets/QApplication> <QtWidgets/QWidget>)
# A library's source that includes libxml2 itself; a target with at least
# this many takes the XML header.
set(MQT_PCH_XML_MIN_SOURCES 3)

set(MQT_PCH_FLAGS -fPIC ${MQT_PCH_COMPILER_FLAGS} -Werror=invalid-pch)

# The targets whose usage requirements a target compiles with: those it
# links, and theirs, as far as they are targets.
function(_mqt_pch_linked target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT current STREQUAL target OR type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      # What a static library links privately brings no compile flags.
      if(link MATCHES "^\\$<")
        continue()
      endif()
      # A library found in an area's folder is no target here: its name
      # is kept (Qt6::Gui, PkgConfig::<prefix>).
      if(NOT TARGET ${link})
        if(link MATCHES "::" AND NOT link IN_LIST seen)
          list(APPEND seen ${link})
        endif()
        continue()
      endif()
      get_target_property(alias ${link} ALIASED_TARGET)
      if(alias)
        set(link ${alias})
      endif()
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The C library feature macros a target or what it links defines.
function(_mqt_pch_feature_macros target linked out)
  set(macros)
  foreach(t ${target} ${linked})
    if(NOT TARGET ${t})
      # pkg-config's flags stay in the cache under the module's prefix.
      if(t MATCHES "^PkgConfig::(.*)$")
        foreach(flag IN LISTS ${CMAKE_MATCH_1}_CFLAGS_OTHER)
          if(flag MATCHES "^-D(_[A-Z][A-Z0-9_]*)(=.*)?$")
            list(APPEND macros ${CMAKE_MATCH_1})
          endif()
        endforeach()
      endif()
      continue()
    endif()
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS
                     INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
      if(t STREQUAL target AND property MATCHES "^INTERFACE_")
        continue()
      endif()
      if(NOT t STREQUAL target AND NOT property MATCHES "^INTERFACE_")
        continue()
      endif()
      get_target_property(values ${t} ${property})
      foreach(value IN LISTS values)
        # Qt's keywords switched off change what its headers define.
        if(value MATCHES "^(-D)?(_[A-Z][A-Z0-9_]*|QT_NO_KEYWORDS)(=.*)?$")
          list(APPEND macros ${CMAKE_MATCH_2})
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES macros)
  list(SORT macros)
  set(${out} ${macros} PARENT_SCOPE)
endfunction()

# The header target of a kind with the given feature macros, made the first
# time it is asked for.
function(_mqt_pch_donor kind macros hidden out)
  set(name mqt_pch_${kind})
  foreach(macro IN LISTS macros)
    string(APPEND name "${macro}")
  endforeach()
  if(hidden)
    string(APPEND name "_hidden")
  endif()
  if(NOT TARGET ${name})
    add_library(${name} OBJECT ${MQT_PCH_SOURCE})
    set(headers ${MQT_PCH_STD_HEADERS})
    if(kind STREQUAL "xml")
      list(APPEND headers ${MQT_PCH_XML_HEADERS})
      target_link_libraries(${name} PRIVATE PkgConfig::MQT_PCH_LIBXML2)
    elseif(kind STREQUAL "qt")
      list(APPEND headers ${MQT_PCH_QT_HEADERS})
      target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Gui)
    endif()
    target_precompile_headers(${name} PRIVATE ${headers})
    target_compile_definitions(${name} PRIVATE ${macros})
    target_compile_options(${name} PRIVATE ${MQT_PCH_FLAGS})
    mqt_warnings(${name})
    if(hidden)
      mqt_hide_symbols(${name})
    endif()
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# How many of a target's sources include libxml2 themselves.
function(_mqt_pch_xml_sources target out)
  mqt_target_sources(${target} "\\.(cpp|cc|cxx)$" sources)
  set(count 0)
  foreach(source IN LISTS sources)
    if(EXISTS "${source}")
      file(STRINGS "${source}" lines REGEX "^#include <libxml/")
      if(lines)
        math(EXPR count "${count} + 1")
      endif()
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(mqt_share_precompiled_headers)
  if(MQT_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  # The header targets live here, beside the libraries they are built with.
  find_package(Qt6 QUIET COMPONENTS Gui Widgets)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MQT_PCH_LIBXML2 QUIET IMPORTED_TARGET libxml-2.0)
  mqt_tree_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    if(target MATCHES "^mqt_(test_)?pch")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(apart ${target} MQT_OWN_FLAGS)
    get_target_property(test_program ${target} MQT_TEST_PROGRAM)
    if(own OR reused OR apart OR test_program)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    if(NOT "${sources}" MATCHES "\\.(cpp|cc|cxx)(;|$)")
      continue()
    endif()

    _mqt_pch_linked(${target} linked)
    _mqt_pch_feature_macros(${target} "${linked}" macros)
    set(kind std)
    if("Qt6::Widgets" IN_LIST linked AND TARGET Qt6::Widgets)
      set(kind qt)
    elseif(linked MATCHES "(^|;)PkgConfig::[A-Z0-9_]*LIBXML2(;|$)" AND TARGET PkgConfig::MQT_PCH_LIBXML2)
      _mqt_pch_xml_sources(${target} xml_sources)
      if(xml_sources GREATER_EQUAL MQT_PCH_XML_MIN_SOURCES)
        set(kind xml)
      endif()
    endif()
    set(hidden FALSE)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
      if(visibility STREQUAL "hidden")
        set(hidden TRUE)
      endif()
    endif()
    _mqt_pch_donor(${kind} "${macros}" ${hidden} donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    target_compile_options(${target} PRIVATE ${MQT_PCH_FLAGS})
  endforeach()
endfunction()

set(MQT_PCH_SOURCE ${CMAKE_CURRENT_LIST_DIR}/Pch.cpp)

# The test programs of the application's model and presentation floors
# parse, in every program, much of the public headers of the floors beneath
# them: a view-model test program spent a third of its compile on them. Two
# headers, each built once, hold the test programs' header (mqt_test_pch)
# and every public header of their floors:
#   mqt_test_pch_model         common/, the printer library, app/model/,
#                              app/core/
#   mqt_test_pch_presentation  those and app/presentation/, app/ui/viewmodel/
# A test program takes the presentation header when it links a library of
# the presentation floor, the view models or the shell, else the model header
# when it links a library of app/model/ or app/core/, else mqt_test_pch. A
# program that includes few of them pays for the header it loads: a Qt test
# program of the views' controls compiled 40 % slower with the presentation
# header, a third faster for a view-model test program. None of those headers
# includes Qt. A change to one of them rebuilds every test program that takes
# its header.
set(MQT_TEST_PCH_MODEL_DIRS common printer/lib app/model app/core)
set(MQT_TEST_PCH_PRESENTATION_DIRS ${MQT_TEST_PCH_MODEL_DIRS} app/presentation app/ui/viewmodel)

# A floor's test header: the libraries of its folders (for their include
# folders) and the headers in their include folders.
function(_mqt_test_pch_floor name dirs targets)
  set(libraries)
  set(headers)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY)$"
       OR target MATCHES "^mqt_(test_)?pch")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    mqt_in_dirs("${dir}" "${dirs}" inside)
    if(NOT inside OR dir MATCHES "/(tests|testsupport|fuzz)(/|$)")
      continue()
    endif()
    list(APPEND libraries ${target})
    file(GLOB_RECURSE found ${dir}/include/*.h)
    list(APPEND headers ${found})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  list(SORT headers)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/TestPch.cpp)
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest ${libraries})
  get_target_property(base mqt_test_pch PRECOMPILE_HEADERS)
  target_precompile_headers(${name} PRIVATE ${base} ${headers})
  get_target_property(options mqt_test_pch COMPILE_OPTIONS)
  target_compile_options(${name} PRIVATE ${options})
  mqt_warnings(${name})
endfunction()

# Gives a test program its precompiled header: the floor's test header or
# mqt_test_pch. gcc takes it as CMake hands a header on (REUSE_FROM: the
# header's text included, its compiled form found beside it). clang is given
# the compiled header alone (-include-pch): beside it CMake includes the
# header's text, and a floor's text names headers of folders outside the
# program's include folders; ccache preprocesses a compile it has not seen,
# failed there, and never cached those programs' compiles. The compiled
# header is the file CMake builds for its target; every compile of the
# program depends on it: the sources that compile apart, and the unity
# batches CMake makes of the others (CMakeFiles/<target>.dir/Unity/
# unity_<n>_cxx.cxx, numbered from 0; a program has no more batches than
# sources).
function(_mqt_test_pch_use target donor)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${target} REUSE_FROM ${donor})
    return()
  endif()
  get_target_property(donor_dir ${donor} BINARY_DIR)
  set(pch ${donor_dir}/CMakeFiles/${donor}.dir/cmake_pch.hxx.pch)
  target_compile_options(${target} PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include-pch ${pch}>")
  add_dependencies(${target} ${donor})
  mqt_target_sources(${target} "\\.(cpp|cc|cxx)$" sources)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(objects)
  set(n 0)
  foreach(source IN LISTS sources)
    list(APPEND objects "${source}"
         "${binary_dir}/CMakeFiles/${target}.dir/Unity/unity_${n}_cxx.cxx")
    math(EXPR n "${n} + 1")
  endforeach()
  set_property(SOURCE ${objects} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${pch})
endfunction()

function(mqt_share_test_precompiled_headers)
  if(NOT MQT_BUILD_TESTS OR NOT TARGET mqt_test_pch)
    return()
  endif()
  mqt_tree_targets(${CMAKE_SOURCE_DIR} targets)
  _mqt_test_pch_floor(mqt_test_pch_model "${MQT_TEST_PCH_MODEL_DIRS}" "${targets}")
  _mqt_test_pch_floor(mqt_test_pch_presentation "${MQT_TEST_PCH_PRESENTATION_DIRS}" "${targets}")
  foreach(target IN LISTS targets)
    get_target_property(test_program ${target} MQT_TEST_PROGRAM)
    if(NOT test_program)
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    set(floor)
    foreach(link IN LISTS links)
      if(NOT TARGET ${link})
        continue()
      endif()
      # An alias reads as the target it names.
      get_target_property(dir ${link} SOURCE_DIR)
      if(dir MATCHES "/(tests|testsupport)(/|$)")
        continue()
      endif()
      mqt_in_dirs("${dir}" "app/presentation;app/ui/viewmodel;app/ui/shell" presentation)
      mqt_in_dirs("${dir}" "app/model;app/core" model)
      if(presentation)
        set(floor presentation)
      elseif(model AND NOT floor)
        set(floor model)
      endif()
    endforeach()
    if(floor)
      _mqt_test_pch_use(${target} mqt_test_pch_${floor})
    else()
      _mqt_test_pch_use(${target} mqt_test_pch)
    endif()
  endforeach()
endfunction()
