# Runs the replay program PROGRAM on PLANTED, an input with undefined
# behaviour, then on HARMLESS, and passes when the run stops at the first
# UndefinedBehaviorSanitizer report: a failing exit, the report, and the
# second input never run. UBSAN_OPTIONS asks to go on after a report, so only
# the program's compile flags can stop it.
set(ENV{UBSAN_OPTIONS} "halt_on_error=0:print_stacktrace=0")
execute_process(COMMAND ${PROGRAM} ${PLANTED} ${HARMLESS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the run went on past the report (exit 0):\n${out}${err}")
endif()
if(NOT err MATCHES "runtime error: shift exponent")
  message(FATAL_ERROR "no UndefinedBehaviorSanitizer report (exit ${status}):\n${out}${err}")
endif()
get_filename_component(second ${HARMLESS} NAME)
if(out MATCHES "replay ${second}" OR out MATCHES "inputs replayed")
  message(FATAL_ERROR "the run went on to the next input:\n${out}${err}")
endif()
