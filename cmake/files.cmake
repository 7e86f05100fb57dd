# Files too large for the memory left: each case runs in a child with a small address-space limit.
# The program has its own operator new, so that a failed allocation throws std::bad_alloc as it does
# in the shipped program (the sanitizer's operator new ends the process instead).
if(NOT STICKWISE_TESTS OR WIN32)
  return()
endif()
add_executable(huge_file_tests tests/app/huge_files_itest.cpp ${STICKWISE_TEST_HELPERS})
target_include_directories(huge_file_tests PRIVATE tests)
target_link_libraries(huge_file_tests PRIVATE stickwise_app GTest::gtest GTest::gtest_main)
gtest_discover_tests(huge_file_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
