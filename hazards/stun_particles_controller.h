// Keeps a stun particle effect spinning and hides it once it has ended.
#pragma once
#include "engine/core/world.h"

namespace hazards {

class StunParticlesController : public eng::ComponentOf<StunParticlesController> {
 public:
  static constexpr float kTurnDegreesPerSecond = 250;
  void onUpdate() override;
};

}  // namespace hazards
