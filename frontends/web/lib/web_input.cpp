#include "frontends/web/lib/web_input.h"

#include <cstring>

#include "engine/input/input.h"
#include "frontends/web/lib/browser.h"

namespace web {

namespace {

using browser::kCanvas;

// Browsers number touches with any long; the module takes small non-negative ints.
int touchId(long identifier) {
  return static_cast<int>(static_cast<unsigned long>(identifier) & 0x3fffffffu);
}

eng::Vec2 toCanvas(const InputTarget& t, long clientX, long clientY) {
  return pageToCanvas(static_cast<double>(clientX), static_cast<double>(clientY), browser::canvasRect(),
                      t.pixels());
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  auto& t = *static_cast<InputTarget*>(user);
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART || type == EMSCRIPTEN_EVENT_TOUCHEND) t.onGesture();
  // A hidden page takes no presses or moves, but a lift still ends its touch (where no control
  // is), or the hand would be held when the page comes back.
  const bool hidden = t.ignore();
  if (hidden && type != EMSCRIPTEN_EVENT_TOUCHEND && type != EMSCRIPTEN_EVENT_TOUCHCANCEL) return EM_TRUE;
  if (hidden) type = EMSCRIPTEN_EVENT_TOUCHCANCEL;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& p = e->touches[i];
    if (!p.isChanged) continue;
    const int id = touchId(p.identifier);
    const eng::Vec2 at = toCanvas(t, p.clientX, p.clientY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        t.input->touchDown(id, at.x, at.y);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        t.input->touchMove(id, at.x, at.y);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        t.input->touchUp(id, at.x, at.y);
        break;
      default:  // cancelled: the system took the touch; lift it where no control is
        t.input->touchUp(id, -1.0f, -1.0f);
        break;
    }
  }
  return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  auto& t = *static_cast<InputTarget*>(user);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) t.onGesture();
  if (t.ignore()) {
    // As for touches: only a release counts, and it clicks nothing.
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0) t.input->pointerUp(-1.0f, -1.0f);
    return EM_FALSE;
  }
  const eng::Vec2 at = toCanvas(t, e->clientX, e->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button != 0) return EM_FALSE;
      t.input->pointerDown(at.x, at.y);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (e->button != 0) return EM_FALSE;
      t.input->pointerUp(at.x, at.y);
      return EM_FALSE;  // the page may want its own mouseup (outside the canvas)
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      t.input->pointerMove(at.x, at.y);
      return EM_FALSE;
    default:
      return EM_FALSE;
  }
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* user) {
  auto& t = *static_cast<InputTarget*>(user);
  const bool enter = std::strcmp(e->key, "Enter") == 0 || std::strcmp(e->code, "NumpadEnter") == 0;
  if (!enter) return EM_FALSE;
  t.onGesture();
  if (!e->repeat && !t.ignore()) t.input->keyDown(eng::Key::Return);
  return EM_TRUE;
}

}  // namespace

void listenOnPage(void* t, em_touch_callback_func touch, em_mouse_callback_func mouse,
                  em_key_callback_func key) {
  emscripten_set_touchstart_callback(kCanvas, t, EM_FALSE, touch);
  emscripten_set_touchmove_callback(kCanvas, t, EM_FALSE, touch);
  emscripten_set_touchend_callback(kCanvas, t, EM_FALSE, touch);
  emscripten_set_touchcancel_callback(kCanvas, t, EM_FALSE, touch);
  emscripten_set_mousedown_callback(kCanvas, t, EM_FALSE, mouse);
  // Moves and releases anywhere on the page, so a press dragged off the canvas still ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, t, EM_FALSE, mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, t, EM_FALSE, mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, t, EM_FALSE, key);
}

void listenForInput(InputTarget& target) { listenOnPage(&target, onTouch, onMouse, onKey); }

}  // namespace web
