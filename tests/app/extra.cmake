# The game program itself: its command line, built from the app's option sources, and the binary run as a
# player would start it (a console script headless, a start with no display).
file(GLOB app_suites CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp ${CMAKE_CURRENT_LIST_DIR}/support/*.cpp)
add_executable(app_tests ${app_suites} ${PROJECT_SOURCE_DIR}/app/AdOptions.cpp
               ${PROJECT_SOURCE_DIR}/app/LaunchOptions.cpp)
target_include_directories(app_tests PRIVATE ${PROJECT_SOURCE_DIR}/app ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(app_tests PRIVATE engine CLI11::CLI11 GTest::gtest GTest::gmock GTest::gtest_main)
target_compile_definitions(app_tests PRIVATE HH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  HH_GAME_BINARY="$<TARGET_FILE:hushed-house>")
add_dependencies(app_tests hushed-house)
hh_warnings(app_tests)
gtest_discover_tests(app_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
