# The project's libraries and executables, lowest layer first.
talverin_library(talverin_engine DIRS engine)
talverin_library(talverin_game
  DIRS platform services core run hazards progression shop daily publisher ui content app
  DEPS talverin_engine)
talverin_library(talverin_headless_lib DIRS frontends/headless/lib DEPS talverin_game)

add_executable(talverin-headless frontends/headless/main.cpp)
target_link_libraries(talverin-headless PRIVATE talverin_headless_lib)

# Everything the tests may reach.
add_library(talverin_test_deps INTERFACE)
target_link_libraries(talverin_test_deps INTERFACE talverin_headless_lib talverin_game talverin_engine)
