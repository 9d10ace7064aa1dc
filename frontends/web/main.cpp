// talverin.js: the game on a web page (index.html beside it). The page calls
// main once the module is ready; the game then runs on the browser's frame
// callbacks. window.talverinState(), talverinControls() and talverinLog() let
// the page's tests read the game. Built with TALVERIN_WEB_BOARDS_PATH (the boards
// server's API on the page's own origin), every session is recorded for that server.
#include <emscripten.h>

#include <string>

#include "engine/core/json.h"
#include "frontends/web/lib/browser.h"
#include "frontends/web/lib/page.h"
#ifdef TALVERIN_WEB_BOARDS_PATH
#include "frontends/web/lib/boards_recorder.h"
#include "frontends/web/lib/recorded_page.h"
#else
#include "frontends/web/lib/free_page.h"
#endif

namespace {

web::Page* page = nullptr;
std::string answer;  // the last text handed to JavaScript

const char* hand(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* talverin_state() {
  if (!page) return hand("null");
  // Between two recorded lives there is no game: the page's own part only.
  eng::Json state = page->app() ? page->app()->state() : eng::Json::object();
  state.set("web", page->webState());
  return hand(state.dump());
}

EMSCRIPTEN_KEEPALIVE const char* talverin_controls() {
  return hand(page ? page->controls().dump() : std::string("[]"));
}

EMSCRIPTEN_KEEPALIVE const char* talverin_log() {
  eng::Json lines = eng::Json::array();
  if (page)
    for (const auto& line : page->log().recent())
      lines.push(eng::Json::object().with("level", eng::Log::levelName(line.level)).with("text", line.text));
  return hand(lines.dump());
}

}  // extern "C"

int main() {
  // The page lives as long as the tab: the module keeps running after main returns.
#ifdef TALVERIN_WEB_BOARDS_PATH
  web::Page* starting =
      new web::RecordedPage(std::make_unique<web::BoardsRecorder>(TALVERIN_WEB_BOARDS_PATH));
#else
  web::Page* starting = new web::FreePage();
#endif
  std::string error;
  if (!starting->start(&error)) {
    web::browser::startFailed(error);
    return 1;
  }
  page = starting;
  EM_ASM({
    var read = function(f) {
      return function() { return JSON.parse(UTF8ToString(f())); };
    };
    window.talverinState = read(_talverin_state);
    window.talverinControls = read(_talverin_controls);
    window.talverinLog = read(_talverin_log);
  });
  emscripten_set_main_loop([] { page->refresh(); }, 0, 0);
  return 0;
}
