// Applies the camera-shake helper's offsets to the camera it sits on, on top
// of wherever the game put the camera this frame.
#pragma once
#include "engine/core/world.h"

namespace ui {

class CameraShakeView : public eng::ComponentOf<CameraShakeView> {
 public:
  void onLateUpdate() override;
  void onDisable() override;

 private:
  void restoreBase();
  eng::Vec3 basePosition_;
  eng::Quat baseRotation_;
  eng::Vec3 writtenPosition_;
  eng::Quat writtenRotation_;
  bool applied_ = false;
};

}  // namespace ui
