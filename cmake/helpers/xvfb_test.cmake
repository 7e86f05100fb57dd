# Tests in a real window under a virtual X server. They run one at a time (`xvfb-run -a` picks its
# display number racily when several start together), and without the leak check: the GL driver is
# unloaded before it runs, so its own allocations would show up as leaks of an unknown module.
#
#   stickwise_xvfb_test(NAME name COMMAND program args... [ENVIRONMENT VAR=value...] [TIMEOUT seconds])
function(stickwise_xvfb_test)
  cmake_parse_arguments(X "" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT" ${ARGN})
  if(NOT X_TIMEOUT)
    set(X_TIMEOUT 120)
  endif()
  add_test(NAME ${X_NAME} COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" ${X_COMMAND})
  set_tests_properties(${X_NAME} PROPERTIES TIMEOUT ${X_TIMEOUT} RESOURCE_LOCK xvfb
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;${X_ENVIRONMENT}")
endfunction()
