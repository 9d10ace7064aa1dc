/*
 * Derives hue, saturation and value from the largest and smallest channels; greys return early
 * with hue 0, before the division by their zero spread.
 */
#include "hazards/hsv.h"

#include <algorithm>
#include <cmath>

namespace hazards {

Hsv toHsv(eng::Color c) {
  const float hi = std::max({c.r, c.g, c.b});
  const float lo = std::min({c.r, c.g, c.b});
  const float d = hi - lo;
  Hsv out;
  out.v = hi;
  out.s = hi > 0 ? d / hi : 0;
  if (d <= 0) return out;
  float h;
  if (hi == c.r)
    h = (c.g - c.b) / d;
  else if (hi == c.g)
    h = 2 + (c.b - c.r) / d;
  else
    h = 4 + (c.r - c.g) / d;
  out.h = wrapHue(h / 6);
  return out;
}

float wrapHue(float hue) {
  float w = hue - std::floor(hue);
  // A tiny negative hue such as -1e-9 rounds to exactly 1 in float, outside the half-open range.
  return w >= 1 ? 0 : w;
}

}  // namespace hazards
