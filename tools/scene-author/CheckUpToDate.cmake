# Fails when a committed scene file differs from what scene-author writes.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} ${SOURCE} ${OUT} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scene-author failed (${result})")
endif()
foreach(name Levels.json Chap3.json prefabs/CrateDebris.json prefabs/PotDebris.json prefabs/SuspenseBurst.json)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/${name} ${OUT}/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "scenes/${name} is not what tools/scene-author writes. Regenerate it with\n"
                        "  cmake --build --preset default --target scene-author && build/default/bin/scene-author scenes\n"
                        "and commit the result.")
  endif()
endforeach()
