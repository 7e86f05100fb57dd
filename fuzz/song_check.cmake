# The song check under libFuzzer: charts, takes, settings and ranges decoded from the bytes.
stickwise_fuzz_target(song_check_fuzz
  SOURCES fuzz/song_check_fuzz.cpp
  SEEDS "${CMAKE_SOURCE_DIR}/fuzz/seeds/song_check"
  SECONDS 30)
