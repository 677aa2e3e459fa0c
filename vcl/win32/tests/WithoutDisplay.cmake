# Runs the Windows PROGRAM under Wine (EMULATOR, its arguments joined by '|') with no X display,
# where Wine can make no window: the program must say so in one line on stderr (EXPECTED) and
# exit with status 1 of its own.
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(
  COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${emulator} ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the program ended with ${status}, not 1, without a display\n${err}")
endif()
if(NOT err STREQUAL "${EXPECTED}\n")
  message(FATAL_ERROR "unexpected message on stderr: [${err}]")
endif()
