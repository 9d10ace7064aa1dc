// Hue, saturation and value of a colour, each in [0, 1]; the inverse of eng::Color::hsv.
#pragma once
#include "engine/core/math.h"

namespace ui_color {

struct Hsv {
  float h = 0, s = 0, v = 0;
};

Hsv toHsv(eng::Color c);

}  // namespace ui_color
