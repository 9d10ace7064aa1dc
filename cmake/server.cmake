# The shared boards' server (native only). Its request parsers are a library of their own, so the
# fuzz build takes them without the rest. Built by the release and asan presets (tsan and fuzz
# build named targets only).
if(EMSCRIPTEN)
  return()
endif()
talverin_library(talverin_server_wire DIRS server/wire PUBLIC talverin_engine talverin_platform)
# The parsers' fuzz entry: a fuzz target (fuzz/), and its seed corpus is replayed by the server's tests.
if(TALVERIN_TESTS OR TALVERIN_FUZZ)
  talverin_library(talverin_server_fuzz DIRS server/fuzz PRIVATE talverin_server_wire talverin_fuzz_entries)
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(TALVERIN_SERVER_LIBS REQUIRED IMPORTED_TARGET sqlite3 libpq hiredis libsodium cpp-httplib)
talverin_library(talverin_server
  DIRS server/app server/store server/ranks server/verify server/service server/http
  PUBLIC talverin_server_wire talverin_headless_lib
  PRIVATE talverin_platform talverin_services PkgConfig::TALVERIN_SERVER_LIBS)
# Each store spells its own schema, statements and transaction in its own file.
set_source_files_properties(server/store/sqlite_store.cpp server/store/postgres_store.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
add_executable(talverin-server server/main.cpp)
target_link_libraries(talverin-server PRIVATE talverin_server)

if(TALVERIN_TESTS AND NOT TALVERIN_THREAD_TESTS_ONLY)
  # The server's tests: one binary, run by scripts/test-server.sh with a real PostgreSQL (and its
  # standby) and Redis started for it, so CTest sees one test that covers every store.
  find_package(GTest REQUIRED)
  file(GLOB TALVERIN_SERVER_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/tests/*.cpp)
  add_executable(talverin-server-tests ${TALVERIN_SERVER_TESTS})
  target_link_libraries(talverin-server-tests PRIVATE talverin_server talverin_platform talverin_bot_lib
    talverin_server_fuzz talverin_fuzz_entries
    PkgConfig::TALVERIN_SERVER_LIBS GTest::gtest GTest::gtest_main)
  add_test(NAME Server.Boards
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/test-server.sh $<TARGET_FILE:talverin-server-tests>
            $<TARGET_FILE:talverin-server>)
  set_tests_properties(Server.Boards PROPERTIES TIMEOUT 600)
endif()

if(TALVERIN_BENCH AND TALVERIN_TOOLS)
  # The boards' figures (scripts/bench-server.sh): a bench, never a test.
  # The HTTP load starts the server and plays runs as the server's tests do, with their helpers.
  file(GLOB TALVERIN_SERVER_BENCH CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/bench/*.cpp)
  add_executable(talverin-server-bench ${TALVERIN_SERVER_BENCH}
    ${CMAKE_SOURCE_DIR}/server/tests/server_process.cpp ${CMAKE_SOURCE_DIR}/server/tests/journal_maker.cpp)
  target_link_libraries(talverin-server-bench PRIVATE talverin_server talverin_bot_lib PkgConfig::TALVERIN_SERVER_LIBS)
endif()
