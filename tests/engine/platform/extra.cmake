# The platform walkthrough test loads the sample scene of examples/platform-demo, whose sample behaviours
# live in the examples library.
target_link_libraries(engine_tests PRIVATE examples)
