# The look in a real window: every widget, icon and font in both themes, saved as screenshots.
if(NOT STICKWISE_TESTS)
  return()
endif()

add_executable(look_gallery_check tests/design/look_gallery_check.cpp tests/support/ui/png.cpp)
target_include_directories(look_gallery_check PRIVATE tests)
target_compile_definitions(look_gallery_check PRIVATE STICKWISE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(look_gallery_check PRIVATE stickwise_app)
stickwise_xvfb_test(NAME look_gallery COMMAND $<TARGET_FILE:look_gallery_check>)
