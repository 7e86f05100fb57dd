# MIDI capture over a real JACK server: each test starts a private jackd. Servers that start and
# stop side by side trip over JACK's shared registry, so these tests run one at a time.
if(STICKWISE_TESTS)
  add_executable(midi_jack_tests tests/midi_in/jack_service_itest.cpp ${STICKWISE_TEST_HELPERS})
  target_include_directories(midi_jack_tests PRIVATE tests)
  target_link_libraries(midi_jack_tests PRIVATE stickwise_midi GTest::gtest GTest::gtest_main)
  target_compile_definitions(midi_jack_tests PRIVATE
    STICKWISE_SHARED_DIR="${STICKWISE_SHARED_DIR}" STICKWISE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    STICKWISE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(midi_jack_tests DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 RESOURCE_LOCK jackd LABELS jack)
endif()
