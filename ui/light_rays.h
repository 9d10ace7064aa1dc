// Rays of light turning behind a prize: the object's children are the rays,
// the object turns about the screen axis. Always on while shown, or shown for
// a while (it grows in, holds, shrinks away and hides itself).
#pragma once
#include "engine/core/world.h"

namespace ui {

class LightRays : public eng::ComponentOf<LightRays> {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  float degreesPerSecond = 24;

  void onUpdate() override;
  // Shows the rays for `seconds` (the grow and shrink included), from the start again if showing.
  void ShowFor(float seconds);
  bool timed() const { return remaining_ > 0; }

 private:
  float angle_ = 0;
  float remaining_ = 0;  // seconds left of a timed showing; 0 when untimed
  float shown_ = 0;      // seconds since the timed showing began
};

}  // namespace ui
