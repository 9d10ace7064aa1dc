// Celebration confetti: a run of bursts 0.1 s apart from two launch points,
// alternating, each with a light haptic tick. The particle system is on this
// object or below it.
#pragma once
#include "engine/core/world.h"

namespace ui {

class SaluteParticlesController : public eng::ComponentOf<SaluteParticlesController> {
 public:
  // Bursts still to fire.
  int count = 0;

  static constexpr float kBurstEvery = 0.1f;
  static constexpr int kParticlesPerBurst = 30;
  // The launch points: odd counts fire from the first, even ones from the second.
  static constexpr eng::Vec3 kOddPosition{-5.36f, 4, 6.1f};
  static constexpr float kOddTiltX = -135;
  static constexpr eng::Vec3 kEvenPosition{-5.36f, 5.86f, -7.25f};
  static constexpr float kEvenTiltX = -45;

  // Fires num bursts, the first now. Asking again while bursts are firing
  // starts the count anew and adds a second schedule; both end together.
  void RequestSalute(int num);

 private:
  void Burst();
};

}  // namespace ui
