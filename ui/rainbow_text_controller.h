// Cycles the hue of the text on its object, keeping saturation, value and
// alpha; starts from a random hue. With speed 0.25 one cycle takes 2 seconds.
#pragma once
#include "engine/core/world.h"

namespace ui {

class RainbowTextController : public eng::ComponentOf<RainbowTextController> {
 public:
  bool init = false;
  float speed = 0.25f;

  void onUpdate() override;
};

}  // namespace ui
