/*
 * Computes the hat's position and angles on each update from the pose stored at creation and the
 * world clock, so no drift builds up; only the scale grows step by step. While enabled it
 * overrides motion from physics, so a hat that is to be thrown must be disabled first, and Reset
 * takes it back.
 */
#include "hazards/boss_hat_controller.h"

#include <cmath>

#include "engine/physics/rigidbody.h"

namespace hazards {

namespace {
constexpr float kBobHeight = 0.25f;
constexpr float kBobSpeed = 5;
constexpr float kTurnDegreesPerSecond = 50;
}  // namespace

void BossHatController::onCreate() {
  _startPosition = object().localPosition();
  _startRotation = object().localEulerAngles();
}

void BossHatController::onEnable() {
  if (shouldScaleup) object().setLocalScale(eng::Vec3::zero());
}

void BossHatController::onUpdate() {
  const float t = static_cast<float>(world().time().time);
  // mul scales the rest height but not the bob: a rest height of 2 with mul 1 moves between 1.75
  // and 2.25.
  eng::Vec3 p{_startPosition.x, _startPosition.y * mul + kBobHeight * std::sin(kBobSpeed * t + delay),
              _startPosition.z};
  const float yaw = _startRotation.y + kTurnDegreesPerSecond * t;
  if (rotationPoint == eng::Vec3::zero()) {
    object().setLocalPosition(p);
    object().setLocalEulerAngles(_startRotation + eng::Vec3{0, kTurnDegreesPerSecond * t, 0});
  } else {
    // Orbits the point: the rest pose turned about the vertical through it by the hat's current angle.
    const eng::Quat turn = eng::Quat::axisAngle(eng::Vec3::up(), yaw - _startRotation.y);
    object().setLocalPosition(rotationPoint + turn * (p - rotationPoint));
    object().setLocalEulerAngles({_startRotation.x, yaw, _startRotation.z});
  }
  // Closes a share of the remaining gap: 0.04 for a 0.02 second frame at speed 2. The clamp stops
  // a long frame from overshooting full size.
  if (shouldScaleup)
    object().setLocalScale(eng::lerp(object().localScale(), eng::Vec3::one(),
                                     eng::clamp01(world().time().deltaTime * scaleupSpeed)));
}

void BossHatController::Reset() {
  setEnabled(true);
  if (auto* body = getComponent<eng::Rigidbody>()) body->setKinematic(true);
  object().setLocalPosition(_startPosition);
  object().setLocalEulerAngles(_startRotation);
}

}  // namespace hazards
