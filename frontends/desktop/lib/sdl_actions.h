// SDL's input as script actions, for a recorded session: the mouse, or the first finger down,
// is the pointer ("press", "move" while down, "release", in whole pixels of the game's area from
// its lower left, as scripts give them), and Return is "key Return". Others are left out.
#pragma once
#include <optional>

#include "frontends/desktop/lib/sdl_input.h"
#include "frontends/headless/lib/script.h"

namespace desktop {

class PointerActions {
 public:
  std::optional<headless::ScriptAction> from(const SDL_Event& event, const PointerSpace& space);

 private:
  headless::ScriptAction at(const char* verb, float x, float y, const PointerSpace& space) const;
  bool down_ = false;
  bool byFinger_ = false;
  long long finger_ = 0;
};

}  // namespace desktop
