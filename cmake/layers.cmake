# Every build holds the project's #include lines to the library graph declared above: an include
# that crosses it (game code reaching the service stand-ins, say) fails the build, naming the line.
get_property(TALVERIN_LAYER_GRAPH GLOBAL PROPERTY TALVERIN_LAYER_GRAPH)
get_property(TALVERIN_LAYER_DIRS GLOBAL PROPERTY TALVERIN_LAYER_DIRS)
set(TALVERIN_LAYER_GRAPH_FILE ${CMAKE_BINARY_DIR}/layers.txt)
file(CONFIGURE OUTPUT ${TALVERIN_LAYER_GRAPH_FILE} CONTENT "${TALVERIN_LAYER_GRAPH}")
set(TALVERIN_LAYER_FILES)
foreach(dir ${TALVERIN_LAYER_DIRS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(APPEND TALVERIN_LAYER_FILES ${found})
endforeach()
set(TALVERIN_LAYER_STAMP ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(OUTPUT ${TALVERIN_LAYER_STAMP}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh ${TALVERIN_LAYER_GRAPH_FILE} ${CMAKE_SOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${TALVERIN_LAYER_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh ${TALVERIN_LAYER_GRAPH_FILE} ${TALVERIN_LAYER_FILES}
  COMMENT "Checking the includes against the library graph")
add_custom_target(talverin-layers ALL DEPENDS ${TALVERIN_LAYER_STAMP})
