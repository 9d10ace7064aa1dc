// The camera-shake helper: one-shot shakes with a global on/off switch.
#pragma once
#include "engine/core/math.h"

namespace platform {

class CameraShake {
 public:
  virtual ~CameraShake() = default;
  // While disabled, shakes are ignored.
  bool enabled = true;
  // magnitude: how far; roughness: how fast it jitters; fade times in seconds.
  virtual void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) = 0;
  // The offset to add to the camera this frame.
  virtual eng::Vec3 positionOffset() const = 0;
  virtual eng::Vec3 rotationOffset() const = 0;
};

}  // namespace platform
