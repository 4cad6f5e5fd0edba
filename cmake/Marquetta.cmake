# Build conventions shared by every area of Marquetta.
#
#   mqt_warnings(target)            -Wall -Wextra, warnings are errors
#   mqt_add_tests(name [CASE_PROCESSES] SOURCES ... LIBS ... [ENV ...] [CASE_SUITES ...])
#                                   one GoogleTest executable, a CTest test per suite
#   mqt_public_headers(target FILES ...)
#                                   the headers other areas include, under
#                                   include/<path naming the library>/
#   mqt_hide_symbols(target)        hidden visibility; static archives linked
#                                   into a shared library keep their symbols private
#
# Sanitizers (MQT_SANITIZE) apply to every target of the tree.
#
# Every library and program compiles as a unity build (CMAKE_UNITY_BUILD, set
# before the areas are added), in the order their CMake file lists them: a
# target of up to 24 sources in one compile, a larger one in the fewest
# evenly filled batches of at most 24 (cmake/UnityBatches.cmake sizes them
# once every target is defined; sixteen until then). A helper in a source's
# anonymous namespace takes a name no other source of its target uses; a
# file that really cannot share a compile (it defines a macro the next would
# see) sets SKIP_UNITY_BUILD_INCLUSION with the reason beside it.
include(${CMAKE_CURRENT_LIST_DIR}/TreeTargets.cmake)

set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
# Inside a unity file, gcc takes each source for a header and warns of
# members whose types sit in an anonymous namespace.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

# Links go through mold where it is installed (scripts/setup installs it):
# the tree links some hundred programs and libraries, and the default linker
# spends most of an incremental build on them.
# gcc takes -fuse-ld=mold from 12.1 on; clang takes it as it takes any
# linker's name.
find_program(MQT_MOLD mold)
if(MQT_MOLD AND ((CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
                  AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
                 OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  add_link_options(-fuse-ld=mold)
  set(MQT_LINKS_WITH_MOLD ON)
endif()

if(MQT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # AddressSanitizer looks for uses of a returned function's stack only when
  # a run asks for it (detect_stack_use_after_return), and none here does;
  # the code that would let it costs every function with a local in memory
  # a check and a branch, to compile and to run. Every other check stays.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize-address-use-after-return=never)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=asan-use-after-return=0)
  endif()
endif()
# The sanitizer build links some 150 programs, most of them test programs
# holding every library they use: together they took 20 GB of disk, which
# filled a CI machine. A third of a position-independent program was the
# relocations of the sanitizers' records of every check and global, a tenth
# its debug information. In that build programs link at a fixed address (the
# normal build's programs stay position independent) and every output
# compresses its debug sections with zlib, which the sanitizers' symbolizer
# and gdb read: 13 GB with gcc, 14 GB with clang.
if(MQT_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>
                   -Wl,--compress-debug-sections=zlib)
  # mold 1.10 can start a fixed-address program's read-only-after-relocation
  # range a few bytes before its writable segment, on a page nothing maps:
  # the loader's mprotect then fails ("cannot apply additional memory
  # protection after relocation") and the program never starts. Segments
  # that begin on their own pages keep the range inside the writable one.
  if(MQT_LINKS_WITH_MOLD)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-Wl,-z,separate-loadable-segments>)
  endif()
endif()
# In the test programs AddressSanitizer checks each memory access through a
# call into its run time instead of inline shadow-memory code (call
# threshold 0): the same checks and reports in much less code to compile and
# assemble. The libraries keep the inline checks: their pixel loops run at
# half the speed with calls. clang takes the threshold as an option of its
# code generator, kept together as one (SHELL:) so that CMake does not merge
# it with another -mllvm.
set(MQT_TEST_SANITIZE_FLAGS)
if(MQT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(MQT_TEST_SANITIZE_FLAGS --param=asan-instrumentation-with-call-threshold=0)
elseif(MQT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(MQT_TEST_SANITIZE_FLAGS "SHELL:-mllvm -asan-instrumentation-with-call-threshold=0")
endif()

# In the sanitizer build the libraries whose pixel loops the end-to-end tests
# spend their time in compile at -O1, as AddressSanitizer's authors advise:
# every check and report stays, and those loops run in about half the time.
# They are the imaging libraries (the image library, the engines, Pixelforge,
# the colour conversion), the printer library's raster conversion and band
# compression (printer/lib/print, printer/lib/commands) and the printer
# emulator with the band decompression it reads every printed page with.
# Everything else stays at -O0, where the compile is cheapest. Those
# libraries keep their flags to themselves (MQT_OWN_FLAGS): a shared
# precompiled header built at -O0 does not serve them. In a library whose
# pixel loops are a few sources among many (the printer library's band
# packing, the image core's blur and reducer), those sources alone compile
# at -O1 (mqt_optimize_sources).
option(MQT_SANITIZE_OPTIMIZE_IMAGING "Compile the pixel libraries at -O1 in a sanitizer build" ON)
set(MQT_PIXEL_LIBRARY_DIRS imaging printer/lib/print printer/lib/commands standins/printer-emulator
    standins/qzwssgrc)

# mqt_optimize_sources(<target> <source>...)
#   The sources, of the current directory's <target>, compiled at -O1 in a
#   sanitizer build, each on its own and without the target's precompiled
#   header (which is built at -O0).
function(mqt_optimize_sources target)
  if(NOT MQT_SANITIZE OR NOT MQT_SANITIZE_OPTIMIZE_IMAGING)
    return()
  endif()
  set_property(SOURCE ${ARGN} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -O1)
  set_property(SOURCE ${ARGN} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()
function(mqt_optimize_imaging)
  if(NOT MQT_SANITIZE OR NOT MQT_SANITIZE_OPTIMIZE_IMAGING)
    return()
  endif()
  mqt_tree_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    mqt_in_dirs("${dir}" "${MQT_PIXEL_LIBRARY_DIRS}" in_pixels)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       AND in_pixels AND NOT dir MATCHES "/tests(/|$)")
      target_compile_options(${target} PRIVATE -O1)
      set_target_properties(${target} PROPERTIES MQT_OWN_FLAGS ON)
    endif()
  endforeach()
endfunction()

# The sanitizer build's debug information is line tables and functions
# (gcc's -g1, clang's -gline-tables-only): sanitizer reports, stack traces
# and gdb's backtraces still name file and line, at a fraction of the cost of
# full debug information, which a debugger needs to show local variables and
# types. MQT_FULL_DEBUG_INFO gives that back.
option(MQT_FULL_DEBUG_INFO "Full debug information (-g) in a sanitizer build" OFF)
set(MQT_LINE_TABLES_FLAG)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(MQT_LINE_TABLES_FLAG -g1)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(MQT_LINE_TABLES_FLAG -gline-tables-only)
endif()
if(MQT_SANITIZE AND NOT MQT_FULL_DEBUG_INFO AND MQT_LINE_TABLES_FLAG)
  foreach(lang C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1${MQT_LINE_TABLES_FLAG}\\2" CMAKE_${lang}_FLAGS_DEBUG "${CMAKE_${lang}_FLAGS_DEBUG}")
  endforeach()
endif()

# A fuzz build instruments every library for coverage and checks it with
# both sanitizers, so targets over the tree's libraries see into them.
# UndefinedBehaviorSanitizer stops at its first report, as in the test build:
# a fuzzer that went on past it would never report the input.
# fuzz_planted_undefined (common/fuzz) compiles with these flags in every test
# build and its test checks that a run stops.
set(MQT_FUZZ_SANITIZE_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
# Its sources know it by MQT_FUZZ_BUILD: functions built in several forms for
# the processor keep one, as the choice the loader runs would carry the
# coverage instrumentation before its runtime is up.
if(MQT_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link ${MQT_FUZZ_SANITIZE_FLAGS})
  add_compile_definitions(MQT_FUZZ_BUILD)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings are errors; a clang fuzz build only reports them.
function(mqt_warnings target)
  if(MQT_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  endif()
  # gcc 12's flow warnings misread the standard library's own bounds checks
  # once the optimizer inlines them (a string built as "x" + s, a vector
  # inserted at its end): in an optimized build they stay warnings, so one of
  # them does not stop the benchmarks' build. The debug build keeps them errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-error=stringop-overflow;-Wno-error=array-bounds;-Wno-error=maybe-uninitialized>)
  endif()
endfunction()

function(mqt_public_headers target)
  cmake_parse_arguments(H "" "" "FILES" ${ARGN})
  target_sources(${target} PUBLIC FILE_SET HEADERS
    BASE_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/include
    FILES ${H_FILES})
endfunction()

# mqt_program_library(<target>)
#   One of the program's own shared libraries or modules: built into
#   <build>/lib/marquetta, the layout of the installed library folder, so
#   that what looks beside itself (the colour module, the engines, the
#   resources in ../../share/marquetta) finds it in the build tree as in an
#   installation; built and installed with the run path $ORIGIN, so that it
#   finds the libraries it links beside it. (A build run path that differs
#   from the installed one is padded with empty entries, which the loader
#   takes as the current folder.)
function(mqt_program_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/marquetta
    INSTALL_RPATH "$ORIGIN"
    BUILD_WITH_INSTALL_RPATH ON)
endfunction()

function(mqt_hide_symbols target)
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
    # clang links the sanitizers' run time into programs only (statically,
    # exporting its symbols), so in a clang sanitizer or fuzz build the
    # shared libraries and modules keep those symbols undefined and take them
    # from the program that loads them.
    if(NOT ((MQT_SANITIZE OR MQT_BUILD_FUZZ) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
      target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
  endif()
endfunction()

# The test programs share one precompiled header of GoogleTest, GoogleMock
# and the standard library's common headers, built once with the test
# programs' flags by a program of its own. Test programs compile with -fPIC,
# which Qt asks of the programs that link it, so that one header serves
# them all.
# ccache hands a precompiled header on through the preprocessed source
# (-fpch-preprocess). clang writes the time stamps of the headers into the
# precompiled one and checks them when it is used: built without them
# (-fno-pch-timestamp, an option of clang's front end), a header rebuilt from
# the same sources is the same file, which ccache's cached users need.
set(MQT_PCH_COMPILER_FLAGS -fpch-preprocess)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND MQT_PCH_COMPILER_FLAGS "SHELL:-Xclang -fno-pch-timestamp")
endif()
if(MQT_BUILD_TESTS)
  add_executable(mqt_test_pch ${CMAKE_CURRENT_LIST_DIR}/TestPch.cpp)
  target_link_libraries(mqt_test_pch PRIVATE GTest::gmock GTest::gtest)
  target_precompile_headers(mqt_test_pch PRIVATE
    <gmock/gmock.h> <gtest/gtest.h>
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstdint>
    <cstring> <deque> <filesystem> <fstream> <functional> <limits> <map> <memory>
    <mutex> <numeric> <optional> <random> <set> <sstream> <string> <string_view>
    <thread> <unordered_map> <unordered_set> <utility> <variant> <vector>)
  mqt_warnings(mqt_test_pch)
  target_compile_options(mqt_test_pch PRIVATE -fPIC ${MQT_PCH_COMPILER_FLAGS} -Winvalid-pch ${MQT_TEST_SANITIZE_FLAGS})
  # Every test program's main: GoogleTest's, removing the folders of the
  # tests that passed (TestMain.cpp).
  add_library(mqt_test_main OBJECT ${CMAKE_CURRENT_LIST_DIR}/TestMain.cpp)
  target_link_libraries(mqt_test_main PUBLIC GTest::gmock GTest::gtest)
  target_include_directories(mqt_test_main PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_compile_options(mqt_test_main PRIVATE -fPIC ${MQT_TEST_SANITIZE_FLAGS})
  mqt_warnings(mqt_test_main)
endif()

# CTest's slots: scripts/test gives ctest two slots for each test the
# machine runs at once, a test takes MQT_TEST_SLOTS of them, and a test
# program whose tests spend most of their time waiting for another process's
# answers (the printer emulator's, the print job manager's passes, a DNS-SD
# daemon's) takes MQT_WAITING_TEST_SLOTS: while they wait, the cores are the
# other tests'. Checks of the build's own files, that take well under a
# second, take one slot too.
set(MQT_TEST_SLOTS 2)
set(MQT_WAITING_TEST_SLOTS 1)
# A test of a case that needs a process of its own (a started program on
# Xvfb) or of a suite whose cases each take long runs for ten seconds to
# two minutes, most other tests for well under one: CTest starts the tests
# of higher cost first, so that a fresh build's run (which has no times of
# an earlier run to go by) does not end on one of them while the cores
# idle.
set(MQT_LONG_TEST_COST 100)
# The memory a test takes, in MiB: the peak of its process tree's
# proportional set size (the test program, the programs it starts, its X
# server; the pages they share counted once) in the sanitizer build, with
# some room. scripts/test hands CTest the machine's available memory as the
# resource "memory" (cmake/TestMemory.cmake), so that the tests that print
# started first for their cost do not run the machine out of memory together:
# a run on fifteen cores otherwise came down to 366 MiB free and stalled its
# tests for seconds at a time. MEMORY gives a program's figure, MEMORY_OF
# pairs of a pattern of test names and their figure; a test without either
# takes MQT_TEST_MEMORY_MIB. scripts/test never offers less than the largest
# figure (MQT_TEST_MEMORY_LARGEST_FILE), so that test runs alone on a smaller
# machine instead of never.
set(MQT_TEST_MEMORY_MIB 512)
set(MQT_TEST_MEMORY_LARGEST_FILE ${CMAKE_BINARY_DIR}/test-memory-largest-mib)
set_property(GLOBAL PROPERTY MQT_TEST_MEMORY_LARGEST ${MQT_TEST_MEMORY_MIB})
file(WRITE ${MQT_TEST_MEMORY_LARGEST_FILE} "${MQT_TEST_MEMORY_MIB}\n")

# Notes a test's memory figure: the file scripts/test reads holds the largest.
function(mqt_note_test_memory figure)
  get_property(largest GLOBAL PROPERTY MQT_TEST_MEMORY_LARGEST)
  if(figure GREATER largest)
    set_property(GLOBAL PROPERTY MQT_TEST_MEMORY_LARGEST ${figure})
    file(WRITE ${MQT_TEST_MEMORY_LARGEST_FILE} "${figure}\n")
  endif()
endfunction()

# The memory of tests added with add_test: RESOURCE_GROUPS, noted.
function(mqt_test_memory figure)
  mqt_note_test_memory(${figure})
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS "memory:${figure}")
endfunction()

# The memory of a test program's tests, given after the file `tests_file`
# that adds them is read.
function(mqt_test_program_memory name tests_file figure)
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  while(count GREATER 1)
    list(POP_FRONT pairs pattern each)
    mqt_note_test_memory(${each})
    list(LENGTH pairs count)
  endwhile()
  mqt_note_test_memory(${figure})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_memory_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(MQT_MEMORY_TESTS_FILE [==[${tests_file}]==])
set(MQT_MEMORY_DEFAULT ${figure})
set(MQT_MEMORY_OF [==[${ARGN}]==])
include([==[${MQT_TEST_MEMORY_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
set(MQT_TEST_MEMORY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestMemory.cmake)

function(mqt_add_tests name)
  if(NOT MQT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "CASE_PROCESSES;WAITS" "MEMORY" "SOURCES;LIBS;ENV;CASE_SUITES;MEMORY_OF"
    ${ARGN})
  if(NOT T_MEMORY)
    set(T_MEMORY ${MQT_TEST_MEMORY_MIB})
  endif()
  set(slots ${MQT_TEST_SLOTS})
  if(T_WAITS)
    set(slots ${MQT_WAITING_TEST_SLOTS})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock mqt_test_main)
  mqt_warnings(${name})
  # Its precompiled header is given once every target is defined
  # (cmake/PrecompiledHeaders.cmake).
  set_property(TARGET ${name} PROPERTY MQT_TEST_PROGRAM TRUE)
  target_compile_options(${name} PRIVATE -fPIC ${MQT_PCH_COMPILER_FLAGS} -Winvalid-pch ${MQT_TEST_SANITIZE_FLAGS})
  # Tests run in UTC with a fixed locale and with the user's folders inside
  # the build tree, so they never touch the real home folder or /tmp.
  set(home ${CMAKE_BINARY_DIR}/testhome)
  set(env TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME=${home}
      XDG_CONFIG_HOME=${home}/config XDG_DATA_HOME=${home}/data
      XDG_CACHE_HOME=${home}/cache XDG_RUNTIME_DIR=${home}/run
      MQT_SOURCE_DIR=${CMAKE_SOURCE_DIR} MQT_BUILD_DIR=${CMAKE_BINARY_DIR}
      MQT_LOOPBACK_ONLY=1
      ${T_ENV})
  # CTest runs one test per suite (cmake/GTestSuites.cmake), the suites as
  # the program lists them at the first run after each build of it, each in
  # the environment above (the test's ENVIRONMENT; the listing runs through
  # `cmake -E env`). A suite that hangs fails after twenty minutes instead of
  # holding up the run.
  # CASE_PROCESSES: programs whose cases each need a process of their own
  # (a started application, the preferences' registry of a process) run a
  # test per case instead, each failing after ten minutes, through
  # `cmake -E env`.
  # CASE_SUITES: suites whose cases each take long enough (a print rebuilt
  # and measured dot by dot) that one process for them all would be the
  # run's last test by minutes: each of their cases is a test of its own,
  # which CTest spreads over the cores with the rest.
  if(T_CASE_PROCESSES)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${env})
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 600 PROCESSORS ${slots} COST ${MQT_LONG_TEST_COST})
    # (The discovery's own file, named after the program and its first
    # discovery.)
    mqt_test_program_memory(${name} "${CMAKE_CURRENT_BINARY_DIR}/${name}[1]_tests.cmake"
      ${T_MEMORY} ${T_MEMORY_OF})
    return()
  endif()
  set(launcher "")
  foreach(word IN ITEMS ${CMAKE_COMMAND} -E env ${env})
    string(APPEND launcher " [==[${word}]==]")
  endforeach()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(MQT_SUITES_TARGET [==[${name}]==])
set(MQT_SUITES_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(MQT_SUITES_LAUNCHER${launcher})
set(MQT_SUITES_ENVIRONMENT [==[${env}]==])
set(MQT_SUITES_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(MQT_SUITES_INCLUDE [==[${include_file}]==])
set(MQT_SUITES_TIMEOUT 1200)
set(MQT_SUITES_PROCESSORS ${slots})
set(MQT_SUITES_CASE_SUITES [==[${T_CASE_SUITES}]==])
set(MQT_SUITES_CASE_COST ${MQT_LONG_TEST_COST})
include([==[${MQT_GTEST_SUITES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  mqt_test_program_memory(${name} "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake" ${T_MEMORY}
    ${T_MEMORY_OF})
endfunction()
set(MQT_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GTestSuites.cmake)

if(MQT_BUILD_TESTS)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/testhome/config ${CMAKE_BINARY_DIR}/testhome/data
       ${CMAKE_BINARY_DIR}/testhome/cache ${CMAKE_BINARY_DIR}/testhome/run)
  file(CHMOD ${CMAKE_BINARY_DIR}/testhome/run ${CMAKE_BINARY_DIR}/testhome/cache
       DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()

# mqt_add_fuzz_target(name [PLANTED] SOURCES ... LIBS ... [INCLUDES ...])
#   A libFuzzer target over libraries of the tree, with its seed corpus in
#   corpus/<name>/ beside its first source (the area's fuzz/ folder). With
#   MQT_BUILD_FUZZ (clang) it builds as a fuzzer; in every test build it also
#   builds as <name>_replay and runs as the test fuzz.<name>, replaying the
#   corpus and the seeds the target writes itself. A PLANTED target holds a
#   fault on purpose to check the fuzz build's sanitizer flags: it builds no
#   fuzzer, and its replay compiles with those flags in every test build.
set(MQT_FUZZ_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/../common/fuzz)
# Every replay program links the one replay main, compiled once.
if(MQT_BUILD_TESTS)
  add_library(mqt_fuzz_replay_main OBJECT ${MQT_FUZZ_SUPPORT_DIR}/FuzzReplayMain.cpp)
  mqt_warnings(mqt_fuzz_replay_main)
endif()
function(mqt_add_fuzz_target name)
  cmake_parse_arguments(F "PLANTED" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  list(GET F_SOURCES 0 first)
  get_filename_component(folder ${first} DIRECTORY BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(corpus ${folder}/corpus/${name})
  if(MQT_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT F_PLANTED)
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_include_directories(${name} PRIVATE ${F_INCLUDES} ${MQT_FUZZ_SUPPORT_DIR})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer -g)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    mqt_warnings(${name})
  endif()
  if(MQT_BUILD_TESTS)
    add_executable(${name}_replay ${F_SOURCES})
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS} mqt_fuzz_replay_main)
    target_include_directories(${name}_replay PRIVATE ${F_INCLUDES} ${MQT_FUZZ_SUPPORT_DIR})
    mqt_warnings(${name}_replay)
    if(F_PLANTED)
      target_compile_options(${name}_replay PRIVATE ${MQT_FUZZ_SANITIZE_FLAGS})
      target_link_options(${name}_replay PRIVATE -fsanitize=address,undefined)
      # Its flags are the fuzz build's, which no shared precompiled header has.
      set_target_properties(${name}_replay PROPERTIES MQT_OWN_FLAGS ON)
    endif()
    set(home ${CMAKE_BINARY_DIR}/testhome)
    add_test(NAME fuzz.${name} COMMAND ${name}_replay ${corpus})
    set_tests_properties(fuzz.${name} PROPERTIES PROCESSORS ${MQT_TEST_SLOTS} ENVIRONMENT
      "TZ=UTC;LC_ALL=C.UTF-8;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/run;MQT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
endfunction()

# mqt_add_engine(NAME <library> [ALSO <library> ...] SOURCES ... EXPORTS <version script>
#                [LIBS ...]
#                TABLE <generator source> TABLE_TOOL <target> TABLE_TARGET <target>
#                TABLE_FILE <file name> [TABLE_LIBS ...] [COMMENT <text>])
#   An image engine: a shared library (and any ALSO built from the same
#   sources) with include/ public and src/ private, the image records
#   (mqt_xip) public and its own copy of vrl (plus LIBS) private, symbols
#   hidden and exported only as the version script lists them, built into
#   <build>/lib/marquetta and installed into lib/marquetta. The resource it is shipped with is written at build
#   time by the generator (built as TABLE_TOOL, linking TABLE_LIBS) into
#   <build>/share/marquetta/TABLE_FILE, the layout of the installed resource
#   folder; TABLE_TARGET builds it, every engine library depends on it, and
#   it is installed into share/marquetta.
function(mqt_add_engine)
  cmake_parse_arguments(E "" "NAME;EXPORTS;TABLE;TABLE_TOOL;TABLE_TARGET;TABLE_FILE;COMMENT"
    "ALSO;SOURCES;LIBS;TABLE_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(resources ${CMAKE_BINARY_DIR}/share/marquetta)
  set(output ${resources}/${E_TABLE_FILE})
  if(NOT IS_ABSOLUTE ${E_EXPORTS})
    set(E_EXPORTS ${dir}/${E_EXPORTS})
  endif()
  if(NOT IS_ABSOLUTE ${E_TABLE})
    set(E_TABLE ${dir}/${E_TABLE})
  endif()

  add_executable(${E_TABLE_TOOL} ${E_TABLE})
  target_link_libraries(${E_TABLE_TOOL} PRIVATE ${E_TABLE_LIBS})
  mqt_warnings(${E_TABLE_TOOL})
  if(NOT E_COMMENT)
    set(E_COMMENT "Writing ${E_TABLE_FILE}")
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${resources}
    COMMAND ${E_TABLE_TOOL} ${output}
    DEPENDS ${E_TABLE_TOOL}
    COMMENT "${E_COMMENT}")
  add_custom_target(${E_TABLE_TARGET} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION share/marquetta)

  foreach(engine ${E_NAME} ${E_ALSO})
    add_library(${engine} SHARED ${E_SOURCES})
    target_include_directories(${engine} PUBLIC ${dir}/include PRIVATE ${dir}/src)
    target_link_libraries(${engine} PUBLIC mqt_xip PRIVATE ${E_LIBS} vrl)
    mqt_warnings(${engine})
    mqt_hide_symbols(${engine})
    target_link_options(${engine} PRIVATE -Wl,--version-script=${E_EXPORTS})
    set_property(TARGET ${engine} APPEND PROPERTY LINK_DEPENDS ${E_EXPORTS})
    add_dependencies(${engine} ${E_TABLE_TARGET})
    mqt_program_library(${engine})
    # A second build of the sources publishes the first one's headers.
    if(NOT engine STREQUAL E_NAME)
      set_target_properties(${engine} PROPERTIES MQT_HEADERS_OF ${E_NAME})
    endif()
    install(TARGETS ${engine} LIBRARY DESTINATION lib/marquetta)
  endforeach()
endfunction()
