# The web build (emscripten): the page with its baked font atlas, and the
# programs node runs (the test suite, the headless runner, the atlas baker).
# Included from sources.cmake when EMSCRIPTEN is set.
# The fonts the page's atlas is baked from: the desktop's own (render_gl/font_file.h).
set(TALVERIN_WEB_FONTS
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf
  CACHE STRING "The body, display and icon fonts the page's atlas is baked from")

# Optimisation levels: the page is optimised for size, except the code that runs many
# times a frame (the physics solver), which is optimised for speed; at -Os or -Oz it runs six times
# slower. Set per source because em++ keeps -Os or -Oz once it has seen it, whatever -O follows, so
# the preset gives no -O of its own.
set(TALVERIN_WEB_FAST_SOURCES "/engine/physics/(contact_solver|box_contacts|physics|physics_contacts|broadphase)\\.cpp$")
foreach(target talverin_engine talverin_render_gl talverin_platform talverin_services talverin_core
               talverin_publisher talverin_ui talverin_hazards talverin_progression talverin_daily talverin_shop
               talverin_run talverin_content talverin_app talverin_headless_lib talverin_fuzz_entries talverin_web_core)
  if(TARGET ${target})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      if(source MATCHES "${TALVERIN_WEB_FAST_SOURCES}")
        set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -O2)
      else()
        set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -Oz)
      endif()
    endforeach()
  endif()
endforeach()

# The engine includes <stb/...>; /usr/include itself must not be searched (its libc
# headers would shadow emscripten's), so a folder holding only a link to stb stands in.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/stb-root)
file(CREATE_LINK ${TALVERIN_STB_DIR} ${CMAKE_BINARY_DIR}/stb-root/stb SYMBOLIC)
target_include_directories(talverin_engine SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/stb-root)
# RapidJSON likewise, through a folder holding only a link to its headers.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/rapidjson-root)
file(CREATE_LINK ${TALVERIN_RAPIDJSON_DIR}/rapidjson ${CMAKE_BINARY_DIR}/rapidjson-root/rapidjson SYMBOLIC)
target_include_directories(talverin_engine SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/rapidjson-root)

# fuzz/entries/prefs_entry.cpp and tests/engine/prefs_file_test.cpp use std::bit_cast,
# which libc++ 13 lacks.
set(TALVERIN_WEB_BIT_CAST -include ${CMAKE_SOURCE_DIR}/frontends/web/compat/bit_cast.h)
if(TARGET talverin_fuzz_entries)
  target_compile_options(talverin_fuzz_entries PRIVATE ${TALVERIN_WEB_BIT_CAST})
endif()

# What a program needs to run under node on the real file system, with node's environment.
set(TALVERIN_NODE_LINK_OPTIONS
  -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/frontends/web/test/node_env.js)
function(talverin_node_program target)
  target_compile_options(${target} PRIVATE -O2)
  target_link_options(${target} PRIVATE -O2 ${TALVERIN_NODE_LINK_OPTIONS})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/test/node_env.js)
endfunction()

talverin_node_program(talverin-headless)

# The atlas: baked at build time by the renderer's own baker, run under node.
add_executable(talverin-bake-atlas frontends/web/tools/bake_atlas.cpp)
target_link_libraries(talverin-bake-atlas PRIVATE talverin_render_gl)
talverin_node_program(talverin-bake-atlas)
set(TALVERIN_WEB_ATLAS ${CMAKE_BINARY_DIR}/font.atlas)
add_custom_command(OUTPUT ${TALVERIN_WEB_ATLAS}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:talverin-bake-atlas> ${TALVERIN_WEB_FONTS} ${TALVERIN_WEB_ATLAS}
  DEPENDS talverin-bake-atlas ${TALVERIN_WEB_FONTS}
  COMMENT "Baking the font atlas for the page")
add_custom_target(talverin-web-atlas DEPENDS ${TALVERIN_WEB_ATLAS})

# The pages: build/web/page/ holds index.html, talverin.js, talverin.wasm and talverin.data;
# build/web/page-boards/ the same page that records every session for a boards server, whose API
# is on the page's own origin under TALVERIN_WEB_BOARDS_PATH (a proxy in front sends it there).
talverin_library(talverin_web_lib DIRS frontends/web/lib
  PUBLIC talverin_app talverin_web_core talverin_render_gl talverin_openal talverin_headless_lib talverin_services
  PRIVATE talverin_daily)
target_compile_options(talverin_web_lib PRIVATE -O2)
target_compile_options(talverin_openal PRIVATE -O2)
set(TALVERIN_WEB_BOARDS_PATH "" CACHE STRING
  "Where the boards page finds the boards server's API on its own origin: empty for the root, or a path such as /boards")
if(NOT TALVERIN_WEB_BOARDS_PATH MATCHES "^(/[A-Za-z0-9._~-]+)*$")
  message(FATAL_ERROR "TALVERIN_WEB_BOARDS_PATH must be empty or a path on the page's origin, such as /boards")
endif()
find_program(TALVERIN_WASM_OPT wasm-opt REQUIRED)
# The page's JavaScript with its local names shortened and its code compacted by npm's terser
# (pinned by package-lock.json; scripts/node-modules.sh installs it): some 6 KB less gzipped.
find_program(TALVERIN_TERSER terser PATHS ${CMAKE_SOURCE_DIR}/node_modules/.bin NO_DEFAULT_PATH)
if(NOT TALVERIN_TERSER)
  message(FATAL_ERROR "terser is missing: run scripts/node-modules.sh")
endif()
find_program(TALVERIN_NODE node REQUIRED)
find_program(TALVERIN_ZOPFLI zopfli REQUIRED)
find_program(TALVERIN_BROTLI brotli REQUIRED)
# The page's own files beside the program: its manifest and its icons (the page below).
set(TALVERIN_WEB_ASSETS manifest.webmanifest
    icons/icon-48.png icons/icon-180.png icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)

function(talverin_web_page target folder)
  set(dir ${CMAKE_BINARY_DIR}/${folder})
  add_executable(${target} frontends/web/main.cpp)
  target_compile_options(${target} PRIVATE -Oz)
  target_link_libraries(${target} PRIVATE talverin_web_lib)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME talverin RUNTIME_OUTPUT_DIRECTORY ${dir})
  # Size first: the whole page is optimised for size at link time (the libraries are built
  # -Oz -flto, see above), with the small allocator and no GL error tracking.
  target_link_options(${target} PRIVATE
    -Oz -sMALLOC=emmalloc
    -sGL_TRACK_ERRORS=0 -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sGL_EMULATE_GLES_VERSION_STRING_FORMAT=0
    -sSUPPORT_ERRNO=0 -sTEXTDECODER=2 -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
    -sENVIRONMENT=web
    -sINITIAL_MEMORY=33554432 -sALLOW_MEMORY_GROWTH=1
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sINCOMING_MODULE_JS_API=canvas,instantiateWasm,onAbort,preRun
    --preload-file ${TALVERIN_WEB_ATLAS}@/talverin/font.atlas)
  # One more size pass over the linked module, repeated until it stops gaining (a few KB).
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${TALVERIN_WASM_OPT} -Oz --converge --enable-sign-ext --enable-mutable-globals
            ${dir}/talverin.wasm -o ${dir}/talverin.wasm
    COMMENT "Shrinking ${folder}/talverin.wasm")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${TALVERIN_TERSER} ${dir}/talverin.js --compress --mangle -o ${dir}/talverin.js
    COMMENT "Compacting ${folder}/talverin.js")
  add_dependencies(${target} talverin-web-atlas)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TALVERIN_WEB_ATLAS})
  set(copied)
  foreach(asset ${TALVERIN_WEB_ASSETS})
    add_custom_command(OUTPUT ${dir}/${asset}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/frontends/web/${asset} ${dir}/${asset}
      DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/${asset})
    list(APPEND copied ${dir}/${asset})
  endforeach()
  # The page itself goes compacted (tools/compact_page.js), like its scripts.
  add_custom_command(OUTPUT ${dir}/index.html
    COMMAND ${TALVERIN_NODE} ${CMAKE_SOURCE_DIR}/frontends/web/tools/compact_page.js
            ${CMAKE_SOURCE_DIR}/frontends/web/index.html ${dir}/index.html
    DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/index.html ${CMAKE_SOURCE_DIR}/frontends/web/tools/compact_page.js)
  list(APPEND copied ${dir}/index.html)
  # Then the service worker, stamped with this build's files, and every file compressed beside
  # itself (.gz and .br) for the server to send as it is.
  add_custom_command(OUTPUT ${dir}/sw.js
    COMMAND ${TALVERIN_NODE} ${CMAKE_SOURCE_DIR}/frontends/web/tools/stamp_worker.js
            ${CMAKE_SOURCE_DIR}/frontends/web/sw.js ${dir}
    COMMAND bash ${CMAKE_SOURCE_DIR}/frontends/web/tools/precompress.sh ${dir}
    DEPENDS ${copied} $<TARGET_FILE:${target}> ${CMAKE_SOURCE_DIR}/frontends/web/sw.js
            ${CMAKE_SOURCE_DIR}/frontends/web/tools/stamp_worker.js ${CMAKE_SOURCE_DIR}/frontends/web/tools/precompress.sh
    COMMENT "Stamping the service worker and compressing ${folder}")
  add_custom_target(${target}-page ALL DEPENDS ${dir}/sw.js ${target})
endfunction()

talverin_web_page(talverin-web page)
talverin_web_page(talverin-web-boards page-boards)
target_compile_definitions(talverin-web-boards PRIVATE "TALVERIN_WEB_BOARDS_PATH=\"${TALVERIN_WEB_BOARDS_PATH}\"")

# The test suite, compiled by em++ and run by node: the same sources as the native
# suite, with googletest built from Debian's sources. What node leaves out, and why:
#  - PrefsCrash.* (TALVERIN_WEB_TEST_FILTER): it forks children and kills them mid-write;
#  - the three tests that call in from many threads (#ifndef __EMSCRIPTEN__ in their files):
#    this build has no threads, and the kit's calls arrive on the main thread;
#  - the drawing, screenshot and OpenAL tests: built with the desktop libraries only
#    (TALVERIN_HAVE_DESKTOP); the browser test draws the page with WebGL and plays its sound;
#  - the bot's soak tests: the bot is a native tool;
#  - the two command-line tests of the headless runner skip themselves (node gives them no
#    child process); scripts/web-same-run.sh runs that runner under node instead.
if(TALVERIN_WEB_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  target_compile_options(gtest PRIVATE -O2)
  target_compile_options(gtest_main PRIVATE -O2)
  file(GLOB_RECURSE TALVERIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  add_executable(talverin-tests ${TALVERIN_TEST_SOURCES})
  target_link_libraries(talverin-tests PRIVATE talverin_test_deps gtest gtest_main)
  target_include_directories(talverin-tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_include_directories(talverin-tests SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/stb-root)
  target_compile_options(talverin-tests PRIVATE ${TALVERIN_WEB_BIT_CAST})
  talverin_node_program(talverin-tests)
  # googletest is built with exceptions; the rest of the web build without.
  target_link_options(talverin-tests PRIVATE -sDISABLE_EXCEPTION_THROWING=0)
  # The suite's link skips the whole-program optimisation the page needs for its size: measured,
  # it cost some 80 s of CPU to save some 13 s of running the suite once.
  target_link_options(talverin-tests PRIVATE -O1 -Wl,--lto-O0)
  enable_testing()
  set(TALVERIN_WEB_TEST_FILTER "-PrefsCrash.*" CACHE STRING "Tests the node run leaves out (gtest filter)")
  set(TALVERIN_WEB_TEST_SHARDS 4 CACHE STRING "Node processes the suite is split over")
  math(EXPR last "${TALVERIN_WEB_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME web-suite-${shard} COMMAND talverin-tests --gtest_brief=1 "--gtest_filter=${TALVERIN_WEB_TEST_FILTER}")
    set_tests_properties(web-suite-${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${TALVERIN_WEB_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endif()
