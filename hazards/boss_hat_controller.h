// The floating, spinning hat of a boss: on the boss guillotine, in the trophy
// room and in the shop. It bobs about its rest pose and turns about the
// vertical axis.
#pragma once
#include "engine/core/world.h"

namespace hazards {

class BossHatController : public eng::ComponentOf<BossHatController> {
 public:
  float delay = 0;  // phase of the bobbing, radians
  float mul = 1;    // factor on the rest height
  float scaleupSpeed = 2;
  bool shouldScaleup = false;
  eng::Vec3 rotationPoint;  // when not zero, the hat turns about this point
  eng::Vec3 _startPosition;
  eng::Vec3 _startRotation;  // Euler degrees

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  // Enabled, kinematic and back at its rest pose.
  void Reset();
};

}  // namespace hazards
