# Files too large for the memory left: each case runs in a child with a small address-space limit.
# The program has its own operator new, so that a failed allocation throws std::bad_alloc as it does
# in the shipped program (the sanitizer's operator new ends the process instead).
if(NOT STICKWISE_TESTS OR WIN32)
  return()
endif()
stickwise_integration_tests(NAME huge_file_tests LIB stickwise_app SOURCES tests/app/huge_files_itest.cpp)
