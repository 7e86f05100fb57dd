# A test program of its own, for tests that need something the layer programs cannot share: a private
# JACK server (run one at a time), a memory limit, and the like.
#
#   stickwise_integration_tests(NAME name LIB library SOURCES files... [UI] [PROPERTIES test properties...])
# UI adds the headless Dear ImGui harness to the test helpers.
function(stickwise_integration_tests)
  cmake_parse_arguments(T "UI" "NAME;LIB" "SOURCES;PROPERTIES" ${ARGN})
  set(helpers ${STICKWISE_TEST_HELPERS})
  if(T_UI)
    list(APPEND helpers ${STICKWISE_UI_TEST_HELPERS})
  endif()
  add_executable(${T_NAME} ${T_SOURCES} ${helpers})
  target_include_directories(${T_NAME} PRIVATE tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIB} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    STICKWISE_SHARED_DIR="${STICKWISE_SHARED_DIR}" STICKWISE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    STICKWISE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ${T_PROPERTIES})
endfunction()
