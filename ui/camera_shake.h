// Shakes an object's local position for a while: only up and down (and
// along z when not locked), within the amount, back exactly to the rest
// position at the end. With TOP alignment the object never rises above rest.
#pragma once
#include "engine/core/world.h"

namespace ui {

class CameraShake : public eng::ComponentOf<CameraShake> {
 public:
  enum class ShakeAlign { CENTER = 0, TOP = 1 };

  ShakeAlign align = ShakeAlign::CENTER;
  eng::Ref<eng::Object> camTransform;
  float decreaseFactor = 1;
  bool _lockZ = true;
  eng::Vec3 _originalPos;
  float _shakeAmount = 0.3f;
  float shakeDuration = 0;  // seconds
  bool _shaking = false;

  // A shake during a shake keeps the first rest position.
  void Shake(float duration, float amount, bool lockingZ);
  void Reset();
  void onUpdate() override;
};

}  // namespace ui
