/*
 * Each late update first takes off the last frame's shake, then stores the camera's pose as the
 * base and writes the base plus the new offsets. Without the first step the offsets would pile up
 * from frame to frame. Disabling takes the shake off too.
 */
#include "ui/camera_shake_view.h"

#include "platform/services.h"

namespace ui {

void CameraShakeView::restoreBase() {
  if (!applied_) return;
  // Code that moved the camera since the last shake frame sets a new base.
  if (object().localPosition() == writtenPosition_) object().setLocalPosition(basePosition_);
  // Judged apart from the position, so code that only turned the camera still gets its position
  // restored.
  if (object().localRotation() == writtenRotation_) object().setLocalRotation(baseRotation_);
  applied_ = false;
}

void CameraShakeView::onLateUpdate() {
  restoreBase();
  auto* shake = platform::services(world()).cameraShake.get();
  if (!shake) return;
  eng::Vec3 offset = shake->positionOffset();
  eng::Vec3 turn = shake->rotationOffset();
  if (offset == eng::Vec3{} && turn == eng::Vec3{}) return;
  basePosition_ = object().localPosition();
  baseRotation_ = object().localRotation();
  object().setLocalPosition(basePosition_ + offset);
  object().setLocalRotation(baseRotation_ * eng::Quat::euler(turn));
  // Read back after writing, so restoreBase() compares like with like.
  writtenPosition_ = object().localPosition();
  writtenRotation_ = object().localRotation();
  applied_ = true;
}

void CameraShakeView::onDisable() { restoreBase(); }

}  // namespace ui
