# Lists the symbols of each file in FILES (a ';'-list, passed with '|') with
# `nm` and fails on the compiler's own processor check, __cpu_indicator_init:
# a library that holds it runs it as it is loaded, a dozen cpuid
# instructions, each a trap to the host in a virtual machine (some 4 us), in
# every process that loads it and before anything is asked of it. A loop
# built for an instruction set is chosen with qmk::base::cpu instead
# (qmk/base/Compiler.h), which reads what the C library found at the start.
include(${CMAKE_CURRENT_LIST_DIR}/../BuiltFileChecks.cmake)

function(check_no_processor_check file out)
  execute_process(COMMAND nm "${file}" OUTPUT_VARIABLE symbols
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    set(${out} "${${out}}${file}: nm failed: ${errors}\n" PARENT_SCOPE)
  elseif(symbols MATCHES "[ \t]__cpu_indicator_init\n")
    set(${out} "${${out}}${file}: holds __cpu_indicator_init (__builtin_cpu_supports or target_clones), run as it loads\n" PARENT_SCOPE)
  endif()
endfunction()

mqt_check_built_files(check_no_processor_check)
