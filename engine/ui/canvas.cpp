/*
 * Computes the pixels per canvas unit and finds an object's outermost canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace eng::ui {

float Canvas::scaleFactor(const Screen& screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0)
    return 1;
  // Blending logarithms gives a geometric mean: scales 1 and 4 at a match of 0.5 give 2, not 2.5.
  const float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  const float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  if (expand) return std::exp2(std::min(byWidth, byHeight));
  return std::exp2(lerp(byWidth, byHeight, clamp01(matchWidthOrHeight)));
}

Canvas* Canvas::rootOf(const Object& object) {
  // Overwritten at each canvas on the way up, so the outermost one remains.
  Canvas* root = nullptr;
  for (const Object* o = &object; o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) root = c;
  return root;
}

}  // namespace eng::ui
