# The window shell's own tests, and keeping the headless GUI harness out of the programs without a GUI.
if(NOT STICKWISE_TESTS)
  return()
endif()

foreach(program core_tests midi_tests)
  if(TARGET ${program})
    get_target_property(sources ${program} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/tests/support/imgui_harness\\.cpp$")
    set_target_properties(${program} PROPERTIES SOURCES "${sources}")
  endif()
endforeach()

# A real window under a virtual X server: it opens, draws, takes a screenshot and closes itself.
add_executable(window_shell_check tests/platform/window_shell_check.cpp)
target_link_libraries(window_shell_check PRIVATE stickwise_ui)
add_test(NAME window_shell_real_window
  COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" $<TARGET_FILE:window_shell_check>)
# The GL driver is unloaded before the leak check runs, so its own allocations would show up as
# leaks of an unknown module; leaks are checked by every other test.
set_tests_properties(window_shell_real_window PROPERTIES TIMEOUT 120 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# Without a display the program says why on one line and exits with status 1.
add_test(NAME stickwise_without_display
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:stickwise> -P ${CMAKE_SOURCE_DIR}/tests/app/no_display_check.cmake)
set_tests_properties(stickwise_without_display PROPERTIES TIMEOUT 60)
