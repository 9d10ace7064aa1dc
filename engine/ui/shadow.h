// A drop shadow under the object's text or image: a copy drawn in the effect
// colour, moved by the distance in canvas units (right and up).
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng::ui {

class Shadow : public ComponentOf<Shadow> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  // How far a framed image's shadow fades out past its edge, in canvas units (0: a hard edge).
  float softness = 0;
};

}  // namespace eng::ui
