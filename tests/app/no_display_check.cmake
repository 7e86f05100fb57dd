# Runs the program without a display: status 1 and an "Error: ..." line on standard error (the MIDI
# library may add its own complaints when the machine has no sequencer).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got '${status}'; stderr: ${err}")
endif()
if(NOT err MATCHES "(^|\n)Error: couldn't start the window system: [^\n]+\n")
  message(FATAL_ERROR "unexpected standard error: '${err}'")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "unexpected standard output: '${out}'")
endif()
