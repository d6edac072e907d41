# The renderer's checks need a GL context, so they run in a program of their own: SDL's offscreen video
# driver gives Mesa's software renderer with no X server. Mesa and dbus leak one-off allocations at exit,
# so leak detection is off for this program only. Sources are named *Checks.cpp to stay out of engine_tests.
file(GLOB render_checks CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Checks.cpp)
add_executable(render_tests ${render_checks})
target_include_directories(render_tests PRIVATE ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(render_tests PRIVATE engine GTest::gtest GTest::gtest_main PkgConfig::EPOXY SDL2::SDL2 stb)
hh_warnings(render_tests)
add_test(NAME render_tests COMMAND render_tests)
set_tests_properties(render_tests PROPERTIES TIMEOUT 300
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ASAN_OPTIONS=detect_leaks=0")
