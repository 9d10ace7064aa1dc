// Hue, saturation and value of a colour, each in [0, 1].
#pragma once
#include "engine/core/math.h"

namespace hazards {

struct Hsv {
  float h = 0, s = 0, v = 0;
};

Hsv toHsv(eng::Color c);
// A hue wrapped into [0, 1).
float wrapHue(float hue);

}  // namespace hazards
