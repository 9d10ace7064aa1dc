/*
 * Turns touch, mouse and key events into script actions for a recorded session. Touch and mouse
 * share one pointer state, so the game sees a press, its moves and one release from a single
 * source at a time.
 */
#include "frontends/web/lib/recorded_input.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "frontends/web/lib/browser.h"
#include "frontends/web/lib/web_input.h"

namespace web {

namespace {

struct Pointer {
  bool down = false;
  bool byFinger = false;
  long finger = 0;
};
Pointer pointer;

// At a page point (CSS pixels), or where no control is.
void act(const RecordedInput& t, const char* verb, std::optional<eng::Vec2> page) {
  const PixelSize size = t.pixels();
  // Without a page point the result lies just outside the canvas: at height 1920, {-1,-1} becomes
  // x -1, y 1921. The subtraction flips y to count from the bottom, so 20 from the top becomes
  // 1900.
  const eng::Vec2 at = page ? pageToCanvas(page->x, page->y, browser::canvasRect(), size) : eng::Vec2{-1, -1};
  t.act(verb, {std::to_string(std::lround(at.x)), std::to_string(size.height - std::lround(at.y))});
}

EM_BOOL onRecordedTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  auto& t = *static_cast<RecordedInput*>(user);
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART || type == EMSCRIPTEN_EVENT_TOUCHEND) t.onGesture();
  const bool hidden = t.ignore();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& p = e->touches[i];
    if (!p.isChanged) continue;
    const eng::Vec2 at{static_cast<float>(p.clientX), static_cast<float>(p.clientY)};
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      // Further fingers are ignored while one pointer is down.
      if (hidden || pointer.down) continue;
      pointer = {true, true, p.identifier};
      act(t, "press", at);
    } else if (pointer.byFinger && p.identifier == pointer.finger) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        if (!hidden) act(t, "move", at);
        continue;
      }
      // A lift and a system cancel both end here, even on a hidden page, so the game is not left
      // with a button held.
      pointer = {};
      const bool lifted = type == EMSCRIPTEN_EVENT_TOUCHEND && !hidden;
      act(t, "release", lifted ? std::optional<eng::Vec2>(at) : std::nullopt);
    }
  }
  return EM_TRUE;
}

EM_BOOL onRecordedMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  auto& t = *static_cast<RecordedInput*>(user);
  // While a finger holds the pointer, mouse events must not move or release it.
  if (pointer.byFinger) return EM_FALSE;
  const eng::Vec2 at{static_cast<float>(e->clientX), static_cast<float>(e->clientY)};
  const bool hidden = t.ignore();
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (pointer.down && !hidden) act(t, "move", at);
    return EM_FALSE;
  }
  if (e->button != 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    t.onGesture();
    if (hidden || pointer.down) return EM_TRUE;
    pointer.down = true;
    act(t, "press", at);
    return EM_TRUE;
  }
  if (pointer.down) {
    pointer = {};
    act(t, "release", hidden ? std::nullopt : std::optional<eng::Vec2>(at));
  }
  return EM_FALSE;  // the page may want its own mouseup (outside the canvas)
}

EM_BOOL onRecordedKey(int, const EmscriptenKeyboardEvent* e, void* user) {
  auto& t = *static_cast<RecordedInput*>(user);
  if (std::strcmp(e->key, "Enter") != 0 && std::strcmp(e->code, "NumpadEnter") != 0) return EM_FALSE;
  t.onGesture();
  // Auto-repeat of a held key is swallowed, so one press gives one action.
  if (!e->repeat && !t.ignore()) t.act("key", {"Return"});
  return EM_TRUE;
}

}  // namespace

void listenForRecordedInput(RecordedInput& target) {
  listenOnPage(&target, onRecordedTouch, onRecordedMouse, onRecordedKey);
}

}  // namespace web
