# The Live monitor over a real JACK server: a private jackd, a kit client and the page in the
# headless harness. Runs alone, as the other JACK tests do.
if(NOT STICKWISE_TESTS OR CMAKE_CROSSCOMPILING)
  return()
endif()

stickwise_integration_tests(NAME live_jack_tests LIB stickwise_app UI SOURCES tests/app/live/live_jack_itest.cpp
  PROPERTIES RESOURCE_LOCK jackd LABELS jack)
