# The Live monitor over a real JACK server: a private jackd, a kit client and the page in the
# headless harness. Runs alone, as the other JACK tests do.
if(NOT STICKWISE_TESTS OR CMAKE_CROSSCOMPILING)
  return()
endif()

add_executable(live_jack_tests tests/app/live/live_jack_itest.cpp ${STICKWISE_TEST_HELPERS} ${STICKWISE_UI_TEST_HELPERS})
target_include_directories(live_jack_tests PRIVATE tests)
target_link_libraries(live_jack_tests PRIVATE stickwise_app GTest::gtest GTest::gtest_main)
target_compile_definitions(live_jack_tests PRIVATE
  STICKWISE_SHARED_DIR="${STICKWISE_SHARED_DIR}" STICKWISE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  STICKWISE_BINARY_DIR="${CMAKE_BINARY_DIR}")
gtest_discover_tests(live_jack_tests DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 120 RESOURCE_LOCK jackd LABELS jack)
