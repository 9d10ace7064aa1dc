# The project's libraries and executables, lowest layer first.
talverin_library(talverin_engine DIRS engine)
# RapidJSON (header-only, Debian's rapidjson-dev) reads and writes the engine's JSON.
find_path(TALVERIN_RAPIDJSON_DIR rapidjson/reader.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT TALVERIN_RAPIDJSON_DIR)
  message(FATAL_ERROR "RapidJSON is missing: scripts/setup.sh installs rapidjson-dev")
endif()
# The interfaces the game asks of the device and its services.
talverin_library(talverin_platform DIRS platform PUBLIC talverin_engine)
# The local stand-ins for those services.
talverin_library(talverin_services DIRS services PUBLIC talverin_platform)
# The game, one library per folder, lowest first; they reach services through platform/ only.
# The session, the wallet, saved state, shared values and the interfaces the folders above implement.
talverin_library(talverin_core DIRS core PUBLIC talverin_engine)
# The publisher kit, the ad placements and the start-up object that survives every scene load.
talverin_library(talverin_publisher DIRS publisher PUBLIC talverin_core talverin_platform)
# GCC reads a coroutine frame in a unity batch as declared in a header and refuses its local types.
set_source_files_properties(publisher/kit/zentrope_sdk_manager.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# Menus, settings and the components that fit or decorate the screen.
talverin_library(talverin_ui DIRS ui PUBLIC talverin_engine talverin_platform PRIVATE talverin_core talverin_publisher)
# The guillotine, its blades, the boss hat, stuns and bonus bills.
talverin_library(talverin_hazards DIRS hazards PUBLIC talverin_engine PRIVATE talverin_core talverin_publisher)
# Levels, the trophy room, the fortune wheel, quests and reward giving.
talverin_library(talverin_progression DIRS progression PUBLIC talverin_core talverin_hazards
  PRIVATE talverin_ui talverin_platform)
# The daily missions and the daily login reward.
talverin_library(talverin_daily DIRS daily PUBLIC talverin_progression talverin_platform)
# The shop: its pages, ownership, equipping and buying.
talverin_library(talverin_shop DIRS shop PUBLIC talverin_core
  PRIVATE talverin_hazards talverin_progression talverin_ui talverin_platform)
# The run's controller, above the other game folders: they reach it through the interfaces they
# declare, which it offers through the session.
talverin_library(talverin_run DIRS run
  PUBLIC talverin_daily talverin_hazards talverin_progression talverin_shop talverin_ui PRIVATE talverin_publisher)
# The scenes built of the game's components, with the stand-ins' on-screen parts.
talverin_library(talverin_content DIRS content PUBLIC talverin_run talverin_progression talverin_services
  PRIVATE talverin_daily talverin_hazards talverin_publisher talverin_ui)
# Content's files each name the colours and sizes of the scene parts they build, so they are compiled
# one by one: in a unity batch one file's name could stand in for another's without a word.
set_target_properties(talverin_content PROPERTIES UNITY_BUILD OFF)
# A world with the engine modules, the services and the content: what every front end starts.
talverin_library(talverin_app DIRS app PUBLIC talverin_engine
  PRIVATE talverin_content talverin_publisher talverin_services)
talverin_library(talverin_headless_lib DIRS frontends/headless/lib
  PUBLIC talverin_app PRIVATE talverin_daily talverin_ui talverin_services)

add_executable(talverin-headless frontends/headless/main.cpp)
target_link_libraries(talverin-headless PRIVATE talverin_headless_lib)

# HTTP to the boards server through libcurl (Debian's libcurl4-openssl-dev) on a worker thread:
# the desktop's and the headless runner's transport. The page uses its own fetch.
if(NOT EMSCRIPTEN)
  find_package(CURL REQUIRED)
  talverin_library(talverin_curl DIRS frontends/curl PUBLIC talverin_services PRIVATE CURL::libcurl)
  target_link_libraries(talverin-headless PRIVATE talverin_curl)
  target_compile_definitions(talverin-headless PRIVATE TALVERIN_HAVE_CURL=1)
endif()

# The web page's parts that need no browser (preferences in browser storage, canvas metrics,
# frame pacing, services); built everywhere so the native suite proves them too.
talverin_library(talverin_web_core DIRS frontends/web/core PUBLIC talverin_platform talverin_services)

# Everything the tests may reach.
add_library(talverin_test_deps INTERFACE)
target_link_libraries(talverin_test_deps INTERFACE talverin_headless_lib talverin_app talverin_content
  talverin_run talverin_shop talverin_daily talverin_progression talverin_hazards talverin_ui talverin_publisher
  talverin_core talverin_services talverin_platform talverin_engine talverin_web_core)
if(TARGET talverin_curl)
  target_link_libraries(talverin_test_deps INTERFACE talverin_curl)
  target_compile_definitions(talverin_test_deps INTERFACE TALVERIN_HAVE_CURL=1)
endif()

# The GLES2 renderer (shared with the web build) and the SDL2 desktop front end,
# built when their libraries are installed; -DTALVERIN_DESKTOP=ON makes them required.
find_path(TALVERIN_STB_DIR stb_truetype.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH)
if(NOT EMSCRIPTEN)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(TALVERIN_GLESV2 QUIET IMPORTED_TARGET glesv2)
    pkg_check_modules(TALVERIN_SDL2 QUIET IMPORTED_TARGET sdl2)
    pkg_check_modules(TALVERIN_OPENAL QUIET IMPORTED_TARGET openal)
  endif()
endif()
if(TALVERIN_STB_DIR AND (EMSCRIPTEN OR TALVERIN_GLESV2_FOUND))
  talverin_library(talverin_render_gl DIRS render_gl PUBLIC talverin_engine)
  target_include_directories(talverin_render_gl SYSTEM PRIVATE ${TALVERIN_STB_DIR})
  if(NOT EMSCRIPTEN)
    target_link_libraries(talverin_render_gl PUBLIC PkgConfig::TALVERIN_GLESV2)
  endif()
  target_link_libraries(talverin_test_deps INTERFACE talverin_render_gl)
  target_compile_definitions(talverin_test_deps INTERFACE TALVERIN_HAVE_RENDER_GL=1)
  # The headless dump measures texts with the renderer's font (no GL context is made).
  if(NOT EMSCRIPTEN)
    target_link_libraries(talverin-headless PRIVATE talverin_render_gl)
    target_compile_definitions(talverin-headless PRIVATE TALVERIN_HEADLESS_TEXT_MEASURE=1)
  endif()
endif()
# The game's mix streamed through OpenAL: the desktop's sound device, the page's Web Audio.
if(EMSCRIPTEN)
  talverin_library(talverin_openal DIRS frontends/openal PUBLIC talverin_engine)
  target_link_options(talverin_openal INTERFACE -lopenal)
elseif(TALVERIN_OPENAL_FOUND)
  talverin_library(talverin_openal DIRS frontends/openal PUBLIC talverin_engine PRIVATE PkgConfig::TALVERIN_OPENAL)
  target_link_libraries(talverin_test_deps INTERFACE talverin_openal)
  target_compile_definitions(talverin_test_deps INTERFACE TALVERIN_HAVE_OPENAL=1)
endif()
if(TARGET talverin_render_gl AND TALVERIN_SDL2_FOUND AND TARGET talverin_openal)
  talverin_library(talverin_desktop_lib DIRS frontends/desktop/lib
    PUBLIC talverin_headless_lib PkgConfig::TALVERIN_SDL2
    PRIVATE talverin_render_gl talverin_openal talverin_curl talverin_daily)
  add_executable(talverin frontends/desktop/main.cpp)
  target_link_libraries(talverin PRIVATE talverin_desktop_lib)
  # The web page's app icons, drawn offscreen (scripts/make-icons.sh).
  add_executable(talverin-icon frontends/desktop/icon_main.cpp)
  target_link_libraries(talverin-icon PRIVATE talverin_desktop_lib)
  # The game's name in its display face for the web page's loading screen (scripts/make-wordmark.sh).
  add_executable(talverin-wordmark frontends/desktop/wordmark_main.cpp)
  target_link_libraries(talverin-wordmark PRIVATE talverin_render_gl)
  target_include_directories(talverin-wordmark SYSTEM PRIVATE ${TALVERIN_STB_DIR})
  target_link_libraries(talverin_test_deps INTERFACE talverin_desktop_lib)
  target_compile_definitions(talverin_test_deps INTERFACE TALVERIN_HAVE_DESKTOP=1)
elseif(TALVERIN_DESKTOP)
  message(FATAL_ERROR "The desktop front end needs pkg-config, sdl2, glesv2, openal and the stb headers")
elseif(NOT EMSCRIPTEN)
  message(STATUS "Desktop front end not built: it needs pkg-config, sdl2, glesv2, openal and the stb headers")
endif()

if(EMSCRIPTEN)
  option(TALVERIN_WEB_TESTS "Build the test suite for node (cmake/web.cmake)" ON)
endif()

# Fuzz entry points: the test suite replays their seed corpora; with TALVERIN_FUZZ they become
# libFuzzer targets (fuzz/).
if(TALVERIN_TESTS OR TALVERIN_FUZZ OR TALVERIN_WEB_TESTS)
  talverin_library(talverin_fuzz_entries DIRS fuzz/entries
    PRIVATE talverin_headless_lib talverin_daily talverin_hazards talverin_shop talverin_services)
  target_compile_definitions(talverin_fuzz_entries PRIVATE
    TALVERIN_FUZZ_CORPUS_ROOT="${CMAKE_SOURCE_DIR}/fuzz/corpus")
  target_link_libraries(talverin_test_deps INTERFACE talverin_fuzz_entries)
endif()
if(TALVERIN_FUZZ)
  enable_testing()
  add_subdirectory(fuzz)
endif()

# The web page, its font atlas and the test suite under node (emscripten only).
if(EMSCRIPTEN)
  include(cmake/web.cmake)
endif()

# The bot that plays like a person (tools/bot): native only.
if(TALVERIN_TOOLS)
  talverin_library(talverin_bot_lib DIRS tools/bot/lib PUBLIC talverin_headless_lib
    PRIVATE talverin_content talverin_hazards talverin_publisher)
  add_executable(talverin-bot tools/bot/main.cpp)
  target_link_libraries(talverin-bot PRIVATE talverin_bot_lib)
  target_link_libraries(talverin_test_deps INTERFACE talverin_bot_lib)
  target_compile_definitions(talverin_test_deps INTERFACE TALVERIN_HAVE_BOT=1)
endif()
