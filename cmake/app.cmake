# The window shell's own tests, and the program in a real window.
if(NOT STICKWISE_TESTS)
  return()
endif()

# A real window under a virtual X server: it opens, draws, takes a screenshot and closes itself.
add_executable(window_shell_check tests/platform/window_shell_check.cpp)
target_link_libraries(window_shell_check PRIVATE stickwise_platform)
stickwise_xvfb_test(NAME window_shell_real_window COMMAND $<TARGET_FILE:window_shell_check>)

# Without a display the program says why on one line and exits with status 1.
add_test(NAME stickwise_without_display
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:stickwise> -P ${CMAKE_SOURCE_DIR}/tests/app/no_display_check.cmake)
set_tests_properties(stickwise_without_display PROPERTIES TIMEOUT 60)

# The program itself: its window opens at the right size, shows a drawn page and closes with status 0
# on the window manager's close request. Settings go to a folder of the build.
find_package(X11 REQUIRED)
add_executable(close_request_check tests/app/close_request_check.cpp)
target_link_libraries(close_request_check PRIVATE X11::X11)
foreach(variant "full;1220;800" "compact;900;600;--compact")
  list(POP_FRONT variant name)
  stickwise_xvfb_test(NAME stickwise_window_${name}
    COMMAND $<TARGET_FILE:close_request_check> $<TARGET_FILE:stickwise> ${variant}
    ENVIRONMENT "APPDATA=${CMAKE_BINARY_DIR}/window-test-${name}")
endforeach()

# The smoke test as CI runs it: the demo's checks, a captured frame and the success line, at both sizes.
# The script runs xvfb-run itself, under a timeout, so that it can check the exit status.
foreach(variant "full;1220x800" "compact;900x600;--compact")
  list(POP_FRONT variant name)
  add_test(NAME stickwise_smoke_${name}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/app/smoke_run.sh $<TARGET_FILE:stickwise> ${variant})
  set_tests_properties(stickwise_smoke_${name} PROPERTIES TIMEOUT 70 RESOURCE_LOCK xvfb
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endforeach()
