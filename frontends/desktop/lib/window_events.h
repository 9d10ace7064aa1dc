// The window's own events, shared by both ways of playing in it: quitting, focus and
// minimising (which pause the game), resizing, and where the game's column lies.
#pragma once
#include "frontends/desktop/lib/sdl_input.h"

namespace eng {
class World;
}
namespace render_gl {
class WorldView;
}

namespace desktop {

class GlWindow;

struct LoopState {
  bool running = true;
  bool focused = true;
  bool minimised = false;
  bool paused = false;
  bool resized = true;
  bool shouldPause() const { return minimised || !focused; }
};

// True when the event was the window's (quit, focus, size, background), not the game's input.
bool handleWindowEvent(const SDL_Event& e, LoopState& s);
// Reads the window's size and puts the game's column in it.
void measure(const GlWindow& window, PointerSpace& space);
// Draws the game in the column.
void placeView(const PointerSpace& space, render_gl::WorldView& view);

}  // namespace desktop
