# The shipped character prefabs are what tools/character-gen makes; on a difference the test names
# the files and the command that regenerates them.
add_test(NAME character_prefabs COMMAND character-gen --check ${PROJECT_SOURCE_DIR}/scenes/prefabs)
