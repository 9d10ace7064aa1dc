// Passes SDL's pointer, touch and key events to the game's input module. The
// mouse is the touch pointer; touch screens give real touches (SDL's mouse
// events made up from touches are dropped so a touch counts once). Positions
// reach the module in pixels of the game's area from its upper left.
#pragma once

#include "frontends/desktop/lib/game_column.h"

union SDL_Event;

namespace eng {
class Input;
}

namespace desktop {

struct PointerSpace {
  int windowWidth = 1, windowHeight = 1;      // units of mouse events
  int drawableWidth = 1, drawableHeight = 1;  // framebuffer pixels
  GameArea area;                              // where the game is drawn in the framebuffer
};

// A mouse position (window units from the upper left) in pixels of the game's area.
float areaX(const PointerSpace& space, float x);
float areaY(const PointerSpace& space, float y);

// True when the event was input the game takes.
bool forwardInput(const SDL_Event& event, const PointerSpace& space, eng::Input& input);

}  // namespace desktop
