# Lists the symbols of each file in FILES (a ';'-list, passed with '|') with
# `nm` and fails on the compiler's own processor check, __cpu_indicator_init:
# a library that holds it runs it as it is loaded, a dozen cpuid
# instructions, each a trap to the host in a virtual machine (some 4 us), in
# every process that loads it and before anything is asked of it. A loop
# built for an instruction set is chosen with qmk::base::cpu instead
# (qmk/base/Compiler.h), which reads what the C library found at the start.
string(REPLACE "|" ";" files "${FILES}")
set(faults "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${file}")
    string(APPEND faults "${file}: not built\n")
    continue()
  endif()
  execute_process(COMMAND nm "${file}" OUTPUT_VARIABLE symbols
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    string(APPEND faults "${file}: nm failed: ${errors}\n")
    continue()
  endif()
  if(symbols MATCHES "[ \t]__cpu_indicator_init\n")
    string(APPEND faults
      "${file}: holds __cpu_indicator_init (__builtin_cpu_supports or target_clones), run as it loads\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
