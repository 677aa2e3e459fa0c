# Runs PROGRAM with no display and no Qt platform chosen; it must say so in one line on stderr
# and exit with a non-zero status of its own, not by a signal.
execute_process(
  COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${PROGRAM}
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
if(NOT err MATCHES "^tavelo: cannot open the display \\(is DISPLAY set\\?\\)\n$")
  message(FATAL_ERROR "unexpected message on stderr: [${err}]")
endif()
