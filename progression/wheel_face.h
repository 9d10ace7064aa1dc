// The drawn face of a fortune wheel: one badge per sector, set around the
// wheel's centre at the sector's middle as the wheel turns, so the sector
// under the pointer (at the top) is the one the wheel reports.
#pragma once
#include <vector>

#include "engine/core/world.h"

namespace progression {

class FortuneWheelController;

class WheelFace : public eng::ComponentOf<WheelFace> {
 public:
  eng::Ref<FortuneWheelController> wheel;
  std::vector<eng::Ref<eng::Object>> badges;  // by sector, each with a RectTransform
  float radius = 200;                         // canvas units from the centre

  // Where sector k's middle is at this wheel angle, from the wheel's centre (canvas units, y up).
  static eng::Vec2 badgePosition(int sector, float wheelAngle, float radius);

  void onEnable() override { layout(); }
  void onLateUpdate() override { layout(); }
  void layout();
};

}  // namespace progression
