/*
 * Sets the camera's zoom and the heights of the particle holder and shop arm from the screen's
 * ratio, at the start and again whenever the width or height differs from the last one applied.
 */
#include "ui/camera_size.h"

#include "core/game_session.h"
#include "engine/render/camera.h"
#include "ui/screen_ratio.h"
#include "ui/shop_arm_fit.h"

namespace ui {

void CameraSize::onStart() {
  _cam = getComponent<eng::Camera>();
  Apply();
}

void CameraSize::onUpdate() {
  const eng::Screen& screen = world().screen();
  if (screen.width != _screenWidth || screen.height != _screenHeight) Apply();
}

void CameraSize::Apply() {
  const eng::Screen& screen = world().screen();
  _screenWidth = screen.width;
  _screenHeight = screen.height;
  const float r = fit::layoutRatio(screen);
  // Negative on screens taller than the reference: a ratio 0.5 above it puts the holder at -2 and
  // the arm at 1.5.
  const float belowReference = fit::kReferenceRatio - r;
  if (_cam) _cam->orthographicSize = r * fit::kCameraSizePerRatio;
  if (particleHolder) particleHolder->setPosition({0, belowReference * 4, 0});
  if (ShopArmFit* arm = core::offered<ShopArmFit>(world())) arm->SetShopArmY(belowReference * 3 + 3);
}

}  // namespace ui
