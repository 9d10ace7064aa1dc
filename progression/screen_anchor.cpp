/*
 * Projects a scene point through the main camera and places the element there, on enabling and
 * again in each late update.
 */
#include "progression/screen_anchor.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace progression {

void ScreenAnchor::follow() {
  if (!camera_) camera_ = eng::Camera::main(world());
  auto* rect = getComponent<eng::ui::RectTransform>();
  auto* canvas = eng::ui::Canvas::rootOf(object());
  if (!camera_ || !rect || !canvas) return;
  const eng::Vec3 at = space ? space->transformPoint(localPoint) : localPoint;
  const eng::Vec3 screenPoint = camera_->worldToScreenPoint(at);
  const eng::Screen& screen = world().screen();
  const float scale = canvas->scaleFactor(screen);
  if (scale <= 0) return;
  // Pixels are measured from the screen's centre, then turned into canvas units: x 740 on a 1080
  // wide screen at scale 2 gives 100.
  rect->anchoredPosition = {(screenPoint.x - static_cast<float>(screen.width) / 2) / scale,
                            (screenPoint.y - static_cast<float>(screen.height) / 2) / scale};
}

}  // namespace progression
