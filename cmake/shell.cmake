# The page shots: the real App in a real window under Xvfb, one picture per row of its table.
if(NOT STICKWISE_TESTS)
  return()
endif()

add_executable(page_shots tests/app/page_shots.cpp tests/support/ui/png.cpp ${STICKWISE_TEST_HELPERS})
target_include_directories(page_shots PRIVATE tests)
target_link_libraries(page_shots PRIVATE stickwise_app GTest::gtest GTest::gtest_main)
target_compile_definitions(page_shots PRIVATE STICKWISE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
stickwise_xvfb_test(NAME page_shots COMMAND $<TARGET_FILE:page_shots> TIMEOUT 600)
