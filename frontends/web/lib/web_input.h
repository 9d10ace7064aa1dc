// The page's input to the game's input module, through emscripten's HTML5
// callbacks: touches on the canvas (start, move, end; a cancelled touch lifts
// off the screen so it clicks nothing), the mouse (released anywhere on the
// page) and the Return key. Touch callbacks take the event (preventDefault), so
// the browser makes up no mouse events from it and adds no click delay.
#pragma once
#include <emscripten/html5.h>

#include <functional>

#include "frontends/web/core/canvas_metrics.h"

namespace eng {
class Input;
}

namespace web {

struct InputTarget {
  eng::Input* input = nullptr;
  // The canvas's drawing-buffer size now.
  std::function<PixelSize()> pixels;
  // Called inside every press, while the browser counts it as the player's gesture.
  std::function<void()> onGesture;
  // While true presses, moves and keys are dropped (the page is hidden); a lift still ends its
  // touch or the mouse's press, where no control is.
  std::function<bool()> ignore;
};

// Registers the callbacks; target must live as long as the page.
void listenForInput(InputTarget& target);
// The page's input callbacks for one target: touches on the canvas, the mouse pressed on it and
// moved or released anywhere on the page, and keys.
void listenOnPage(void* target, em_touch_callback_func touch, em_mouse_callback_func mouse,
                  em_key_callback_func key);

}  // namespace web
