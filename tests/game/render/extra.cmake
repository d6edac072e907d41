# The shipped scenes on a real GL context: SDL's offscreen video driver gives Mesa's software renderer with
# no X server, and the dummy audio driver keeps the game binary off the sound card. Mesa and dbus leak one-off
# allocations at exit, so leak detection is off here. Sources are named *Checks.cpp to stay out of game_tests.
file(GLOB game_render_checks CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Checks.cpp)
add_executable(game_render_tests ${game_render_checks})
target_include_directories(game_render_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(game_render_tests PRIVATE game engine GTest::gtest GTest::gtest_main)
target_compile_definitions(game_render_tests PRIVATE HH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  HH_GAME_BINARY="$<TARGET_FILE:hushed-house>")
add_dependencies(game_render_tests hushed-house)
hh_warnings(game_render_tests)
add_test(NAME game_render_tests COMMAND game_render_tests)
set_tests_properties(game_render_tests PROPERTIES TIMEOUT 300
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
