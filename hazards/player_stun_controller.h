// A blade's stun sensor: a touch of the hand opens a 0.1 s window in which
// the blade stuns instead of cutting. Every touch is counted, so only the
// first touch of a blade's sensor can stun.
#pragma once
#include "engine/core/world.h"

namespace eng {
class Collider;
}

namespace hazards {

class PlayerStunController : public eng::ComponentOf<PlayerStunController> {
 public:
  static constexpr float kWindow = 0.1f;

  bool isStun = false;
  int stunsCount = 0;

  void onTriggerEnter(eng::Collider& other) override;
  // A touch by the hand: opens the window and counts.
  void Touch();

 private:
  eng::Routine closeWindow();
};

}  // namespace hazards
