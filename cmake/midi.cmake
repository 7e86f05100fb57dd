# MIDI capture over a real JACK server: each test starts a private jackd. Servers that start and
# stop side by side trip over JACK's shared registry, so these tests run one at a time.
if(STICKWISE_TESTS)
  stickwise_integration_tests(NAME midi_jack_tests LIB stickwise_midi SOURCES tests/midi_in/jack_service_itest.cpp
    PROPERTIES RESOURCE_LOCK jackd LABELS jack)
endif()
