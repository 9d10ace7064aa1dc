/*
 * Shake() notes the rest position and starts the shake, onUpdate() places the object at a fresh
 * random offset from that rest until the time runs out, and Reset() puts it back.
 */
#include "ui/camera_shake.h"

namespace ui {

void CameraShake::Shake(float duration, float amount, bool lockingZ) {
  // During a shake the object is already displaced, so its position then is no rest position.
  if (!_shaking && camTransform) _originalPos = camTransform->localPosition();
  _shakeAmount = amount;
  shakeDuration = duration;
  _lockZ = lockingZ;
  _shaking = true;
}

void CameraShake::Reset() {
  shakeDuration = 0;
  if (camTransform) camTransform->setLocalPosition(_originalPos);
  _shaking = false;
}

void CameraShake::onUpdate() {
  if (!_shaking) return;
  if (shakeDuration <= 0) {
    Reset();
    return;
  }
  const eng::Vec3 p = world().random().insideUnitSphere();
  // TOP shifts the range down: a random 0.5 becomes -0.5.
  const float y = align == ShakeAlign::TOP ? p.y - 1 : p.y;
  const float z = _lockZ ? 0 : p.z;
  if (camTransform) camTransform->setLocalPosition(_originalPos + eng::Vec3{0, y, z} * _shakeAmount);
  shakeDuration -= world().time().deltaTime * decreaseFactor;
}

}  // namespace ui
