# Both chart readers under libFuzzer: the .chart text reader and the drum MIDI reader with its SMF reader.
stickwise_fuzz_target(chart_fuzz
  SOURCES fuzz/chart_fuzz.cpp
  SEEDS "${CMAKE_SOURCE_DIR}/fuzz/seeds/chart"
  SECONDS 30)
# UBSan only prints and carries on unless told to stop, which would let undefined behaviour pass the run.
set_tests_properties(chart_fuzz PROPERTIES ENVIRONMENT "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
