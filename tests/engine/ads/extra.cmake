# The thread stress suite under the thread sanitizer, built from the ad networks' sources alone. Thread and
# address sanitizers cannot share a binary, so it exists only in the thread-sanitizer build.
if(HH_SANITIZE STREQUAL "thread")
  file(GLOB ads_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/ads/*.cpp)
  add_executable(ads_tsan_tests ${ads_sources} ${PROJECT_SOURCE_DIR}/engine/core/Log.cpp
                 ${PROJECT_SOURCE_DIR}/engine/core/Assert.cpp ${CMAKE_CURRENT_LIST_DIR}/AdThreadStressTest.cpp)
  target_include_directories(ads_tsan_tests PRIVATE ${PROJECT_SOURCE_DIR}/engine/include ${PROJECT_SOURCE_DIR}/engine)
  target_compile_options(ads_tsan_tests PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(ads_tsan_tests PRIVATE -fsanitize=thread)
  target_link_libraries(ads_tsan_tests PRIVATE Threads::Threads GTest::gtest GTest::gtest_main)
  hh_warnings(ads_tsan_tests)
  add_test(NAME ads_tsan_tests COMMAND ads_tsan_tests)
  set_tests_properties(ads_tsan_tests PROPERTIES TIMEOUT 300 ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1")
endif()
