# The demo recording's generator; a test keeps the embedded copy equal to what it writes, and
# `cmake --build <dir> --target update_demo_recording` rewrites that copy.
add_executable(make_demo_recording tools/make_demo_recording.cpp)
target_link_libraries(make_demo_recording PRIVATE stickwise_core)
# The text goes to the build tree first: a generator that refuses a broken take must not leave the
# committed copy truncated by the shell's redirection.
add_custom_target(update_demo_recording
  COMMAND make_demo_recording > "${CMAKE_BINARY_DIR}/demo_recording_text.inc"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_BINARY_DIR}/demo_recording_text.inc"
          "${CMAKE_SOURCE_DIR}/src/app/demo_recording_text.inc"
  COMMENT "Writing src/app/demo_recording_text.inc")
if(STICKWISE_TESTS)
  add_test(NAME demo_recording_is_generated
    COMMAND make_demo_recording --check "${CMAKE_SOURCE_DIR}/src/app/demo_recording_text.inc")
endif()
