# The demo chart's generator; a test keeps the embedded copy equal to what it writes, and
# `cmake --build <dir> --target update_demo_chart` rewrites that copy.
add_executable(make_demo_chart tools/make_demo_chart.cpp)
add_custom_target(update_demo_chart
  COMMAND make_demo_chart > "${CMAKE_SOURCE_DIR}/src/chart/demo_chart_text.inc"
  COMMENT "Writing src/chart/demo_chart_text.inc")
if(STICKWISE_TESTS)
  add_test(NAME demo_chart_is_generated
    COMMAND make_demo_chart --check "${CMAKE_SOURCE_DIR}/src/chart/demo_chart_text.inc")
endif()
