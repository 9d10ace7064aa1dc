/*
 * Passes SDL events straight to the game's input module, with positions converted from window
 * units or touch fractions to pixels of the game's area. It keeps no state: each event is judged
 * alone, and fingers go through side by side under their own ids. The two mouse conversions also
 * serve PointerActions.
 */
#include "frontends/desktop/lib/sdl_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace desktop {

namespace {

// Touch ids are 64-bit; the module takes small non-negative ints (the mouse is -1).
int touchId(SDL_FingerID id) { return static_cast<int>(static_cast<std::uint64_t>(id) & 0x3fffffffu); }

}  // namespace

// Scales to framebuffer pixels, then subtracts the area's left edge: in a window 800 wide with a
// drawable of 1600 and the area at 350, x 400 gives 450. A window width of zero divides by 1
// instead.
float areaX(const PointerSpace& s, float x) {
  return x * static_cast<float>(s.drawableWidth) / static_cast<float>(s.windowWidth > 0 ? s.windowWidth : 1) -
         static_cast<float>(s.area.x);
}
// The result still counts downwards from the top of the area; PointerActions::at turns it over for
// scripts.
float areaY(const PointerSpace& s, float y) {
  return y * static_cast<float>(s.drawableHeight) /
             static_cast<float>(s.windowHeight > 0 ? s.windowHeight : 1) -
         static_cast<float>(s.area.y);
}

bool forwardInput(const SDL_Event& e, const PointerSpace& s, eng::Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.pointerDown(areaX(s, static_cast<float>(e.button.x)), areaY(s, static_cast<float>(e.button.y)));
      else
        input.pointerUp(areaX(s, static_cast<float>(e.button.x)), areaY(s, static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      // Unlike PointerActions, this passes on moves made with no button held.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      input.pointerMove(areaX(s, static_cast<float>(e.motion.x)), areaY(s, static_cast<float>(e.motion.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const float x = e.tfinger.x * static_cast<float>(s.drawableWidth) - static_cast<float>(s.area.x);
      // Fractions scale directly to the drawable, so the window size plays no part: 0.25 of 800
      // with the area at 20 gives 180.
      const float y = e.tfinger.y * static_cast<float>(s.drawableHeight) - static_cast<float>(s.area.y);
      // Down, move and up mask the id alike, so a finger keeps one id throughout: 0x140000005
      // becomes 5. The result cannot be the mouse's -1.
      const int id = touchId(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        input.touchDown(id, x, y);
      else if (e.type == SDL_FINGERMOTION)
        input.touchMove(id, x, y);
      else
        input.touchUp(id, x, y);
      return true;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) return false;
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
        input.keyDown(eng::Key::Return);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace desktop
