# Random bytes into both file readers, seeded with the shared JSON cases.
stickwise_fuzz_target(json_fuzz
  SOURCES fuzz/json_fuzz.cpp
  SEEDS "${STICKWISE_SHARED_DIR}/json-cases/recording" "${STICKWISE_SHARED_DIR}/json-cases/settings")
