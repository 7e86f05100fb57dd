# Both chart readers under libFuzzer: the .chart text reader and the drum MIDI reader with its SMF reader.
stickwise_fuzz_target(chart_fuzz
  SOURCES fuzz/chart_fuzz.cpp
  SEEDS "${CMAKE_SOURCE_DIR}/fuzz/seeds/chart"
  SECONDS 30)
