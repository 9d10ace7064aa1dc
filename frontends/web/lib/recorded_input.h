// The page's input for a recorded session, as the headless runner's script actions: one pointer
// (the mouse, or the first finger down) as "press", "move" while down and "release", in whole
// pixels of the drawing buffer from its lower left, and Return as "key Return". A touch the
// system cancels, or a release while the page is hidden, lifts where no control is.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frontends/web/core/canvas_metrics.h"

namespace web {

struct RecordedInput {
  std::function<PixelSize()> pixels;
  // Called inside every press, while the browser counts it as the player's gesture.
  std::function<void()> onGesture;
  // While true only a release reaches the game.
  std::function<bool()> ignore;
  std::function<void(const char* verb, std::vector<std::string> args)> act;
};

// Registers the callbacks; target must live as long as the page.
void listenForRecordedInput(RecordedInput& target);

}  // namespace web
