#include "progression/wheel_face.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "progression/fortune_wheel_controller.h"

namespace progression {

eng::Vec2 WheelFace::badgePosition(int sector, float wheelAngle, float r) {
  // A wheel turned counter-clockwise by its angle brings the point that far
  // clockwise from its top under the pointer: sector k spans [60k, 60k + 60)
  // clockwise on the disk.
  const float half = FortuneWheelController::kSectorDegrees / 2;
  const float clockwise =
      (FortuneWheelController::kSectorDegrees * static_cast<float>(sector) + half - wheelAngle) *
      eng::kDeg2Rad;
  return {r * std::sin(clockwise), r * std::cos(clockwise)};
}

void WheelFace::layout() {
  if (!wheel) return;
  const float a = wheel->angle();
  for (std::size_t i = 0; i < badges.size(); ++i)
    if (badges[i])
      if (auto* rect = badges[i]->getComponent<eng::ui::RectTransform>())
        rect->anchoredPosition = badgePosition(static_cast<int>(i), a, radius);
}

}  // namespace progression
