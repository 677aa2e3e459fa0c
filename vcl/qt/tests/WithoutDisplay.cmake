# Runs PROGRAM where no window can be shown: DISPLAY unset (DISPLAY_VALUE empty) or naming a
# display nobody serves. It must say so in one line on stderr (EXPECTED) and exit with a
# non-zero status of its own, not by a signal or a core dump.
if(DISPLAY_VALUE)
  set(display_setting DISPLAY=${DISPLAY_VALUE})
endif()
execute_process(
  COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${display_setting} ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 30)
if(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the program did not exit normally: ${status}\n${err}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "the program exited with status 0 without a display")
endif()
if(NOT err STREQUAL "${EXPECTED}\n")
  message(FATAL_ERROR "unexpected message on stderr: [${err}]")
endif()
