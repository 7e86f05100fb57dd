# The Windows build's tests: its test programs and the program itself, run under Wine in one prefix
# that the first test makes and the last one removes, its wineserver stopped by its PID.
if(NOT WIN32 OR NOT STICKWISE_TESTS)
  return()
endif()

find_program(STICKWISE_WINE wine REQUIRED)
set(wine_sh "${CMAKE_SOURCE_DIR}/tests/windows/wine.sh")
set(wine_prefix "${CMAKE_BINARY_DIR}/wine-prefix")

add_test(NAME wine_prefix COMMAND ${wine_sh} ${wine_prefix} start)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
add_test(NAME wine_stop COMMAND ${wine_sh} ${wine_prefix} stop)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# The test programs, each run whole: Wine's own start-up would dominate a run per test.
foreach(program core_tests midi_tests ui_tests)
  if(TARGET ${program})
    add_test(NAME wine_${program} COMMAND ${wine_sh} ${wine_prefix} run 300 $<TARGET_FILE:${program}> --gtest_brief=1)
    set_tests_properties(wine_${program} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 330)
  endif()
endforeach()

# The program itself: the smoke test on the prefix's display prints its line and exits 0 at both
# sizes, and leaves the settings in the prefix's APPDATA as they were.
foreach(variant "full;1220x800" "compact;900x600;--compact")
  list(POP_FRONT variant name)
  add_test(NAME wine_smoke_${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/wine_smoke.sh ${wine_prefix} $<TARGET_FILE:stickwise> ${variant})
  set_tests_properties(wine_smoke_${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 120)
endforeach()
