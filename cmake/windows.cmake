# The Windows build's tests: its test programs and the program itself, run under Wine.
if(NOT WIN32 OR NOT STICKWISE_TESTS)
  return()
endif()
