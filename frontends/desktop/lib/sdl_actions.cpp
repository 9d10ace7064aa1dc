/*
 * Turns SDL events into script actions for a single pointer, held either by the left mouse button
 * or by one finger. The state kept between calls decides which events count, so a second press is
 * not given before the release of the first, and moves come between the two.
 */
#include "frontends/desktop/lib/sdl_actions.h"

#include <SDL.h>

#include <cmath>

namespace desktop {

headless::ScriptAction PointerActions::at(const char* verb, float x, float y,
                                          const PointerSpace& space) const {
  // Script positions count up from the bottom: in an area 720 high, a y of 100.4 becomes 620.
  // Positions outside the area are not clamped and can be negative.
  const long px = std::lround(x);
  const long py = std::lround(static_cast<float>(space.area.height) - y);
  return {0, 0, verb, {std::to_string(px), std::to_string(py)}};
}

std::optional<headless::ScriptAction> PointerActions::from(const SDL_Event& e, const PointerSpace& s) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || byFinger_) return {};
      const bool press = e.type == SDL_MOUSEBUTTONDOWN;
      // Drops a release whose press was not taken, such as one that follows an ignored click.
      if (press == down_) return {};
      down_ = press;
      return at(press ? "press" : "release", areaX(s, static_cast<float>(e.button.x)),
                areaY(s, static_cast<float>(e.button.y)), s);
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !down_ || byFinger_) return {};
      return at("move", areaX(s, static_cast<float>(e.motion.x)), areaY(s, static_cast<float>(e.motion.y)),
                s);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const float x = e.tfinger.x * static_cast<float>(s.drawableWidth) - static_cast<float>(s.area.x);
      const float y = e.tfinger.y * static_cast<float>(s.drawableHeight) - static_cast<float>(s.area.y);
      if (e.type == SDL_FINGERDOWN) {
        // Whoever holds the pointer, mouse or finger, keeps it until its own release; a further
        // finger is ignored.
        if (down_) return {};
        down_ = byFinger_ = true;
        finger_ = static_cast<long long>(e.tfinger.fingerId);
        return at("press", x, y, s);
      }
      if (!byFinger_ || static_cast<long long>(e.tfinger.fingerId) != finger_) return {};
      if (e.type == SDL_FINGERMOTION) return at("move", x, y, s);
      down_ = byFinger_ = false;
      return at("release", x, y, s);
    }
    case SDL_KEYDOWN:
      // Holding the key gives one action, and the keypad's Enter counts as Return.
      if (e.key.repeat || (e.key.keysym.sym != SDLK_RETURN && e.key.keysym.sym != SDLK_KP_ENTER)) return {};
      return headless::ScriptAction{0, 0, "key", {"Return"}};
    default:
      return {};
  }
}

}  // namespace desktop
