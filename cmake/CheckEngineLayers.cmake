# Run as `cmake -DENGINE_DIR=... -DVIEWS_DIR=... -P CheckEngineLayers.cmake`: every engine header and source may
# include only the engine modules its own module stands on, which are the ones its module's view holds. The
# compile catches this for whatever a module's sources include; this check covers every header too, including
# those no source of their own module includes.
file(GLOB modules RELATIVE ${VIEWS_DIR} ${VIEWS_DIR}/*)
set(violations "")
foreach(module ${modules})
  file(GLOB_RECURSE files ${ENGINE_DIR}/include/engine/${module}/*.h ${ENGINE_DIR}/${module}/*.h
       ${ENGINE_DIR}/${module}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"engine/[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"engine/([a-z]+)/.*" "\\1" included "${line}")
      if(NOT EXISTS ${VIEWS_DIR}/${module}/engine/${included})
        file(RELATIVE_PATH shown ${ENGINE_DIR} ${file})
        string(APPEND violations "  engine/${shown} (module ${module}) includes engine/${included}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(violations)
  message(FATAL_ERROR "includes that run up a layer:\n${violations}")
endif()
list(LENGTH modules count)
message(STATUS "every include of the ${count} engine modules stays within its layers")
