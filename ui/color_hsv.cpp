/*
 * Converts a colour to hue, saturation and value, with hue as a fraction of a full turn.
 */
#include "ui/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace ui_color {

Hsv toHsv(eng::Color c) {
  const float maxC = std::max({c.r, c.g, c.b});
  const float minC = std::min({c.r, c.g, c.b});
  const float delta = maxC - minC;
  Hsv out;
  out.v = maxC;
  out.s = maxC > 0 ? delta / maxC : 0;
  if (delta <= 0) return out;
  float h;
  if (maxC == c.r)
    h = (c.g - c.b) / delta;
  else if (maxC == c.g)
    h = 2 + (c.b - c.r) / delta;
  else
    h = 4 + (c.r - c.g) / delta;
  h /= 6;
  // Wraps negative hues: -1/6, a red leaning to blue, becomes 5/6.
  out.h = h - std::floor(h);
  return out;
}

}  // namespace ui_color
