# The kill test runs a writer in a child process and kills it with SIGKILL mid-write; the suites also build
# damaged store files with SQLite directly, fail SQLite's disk under it, and lock a store from a second process.
add_executable(store_kill_writer ${CMAKE_CURRENT_LIST_DIR}/writer/KillWriterMain.cpp)
target_link_libraries(store_kill_writer PRIVATE engine)
hh_warnings(store_kill_writer)

add_dependencies(engine_tests store_kill_writer)
target_compile_definitions(engine_tests PRIVATE HH_STORE_KILL_WRITER="$<TARGET_FILE:store_kill_writer>")
target_sources(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fixtures/TempDirectory.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/fixtures/SqliteScript.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/fixtures/FaultyDisk.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/fixtures/SecondProcessLock.cpp)
target_link_libraries(engine_tests PRIVATE SQLite::SQLite3)
