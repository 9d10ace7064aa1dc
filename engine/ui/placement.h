// Where a UI element lies. Each element is laid out in its parent's own
// rectangle (before scales); an object's local scale then scales, and its
// local rotation about z turns, the element and everything under it about the
// element's pivot, as a transform does.
// Elements without a RectTransform fill their parent's rectangle.
#pragma once
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace eng {
class Object;
}

namespace eng::ui {

class Canvas;

struct Placement {
  Rect localRect;                // laid out, before scales: what its children are laid out in
  Rect rect;                     // with every scale, in root canvas units (screen pixels off canvas)
  Vec2 scale{1, 1};              // product of the local scales on the way down
  float pixelsPerUnit = 1;       // the root canvas's scale factor
  const Canvas* root = nullptr;  // null when the object is on no canvas
  // The element is drawn as `rect` turned by `rotation` (radians, counter-clockwise, every
  // turn on the way down) about `pivot` (root canvas units); hit tests use `rect` unturned.
  float rotation = 0;
  Vec2 pivot{0, 0};
  Rect screenRect() const { return rect.scaled(pixelsPerUnit); }
  Vec2 screenPivot() const { return pivot * pixelsPerUnit; }
};

Placement placementOf(const Object& object);
// Screen pixels from the lower left.
inline Rect screenRect(const Object& object) { return placementOf(object).screenRect(); }

}  // namespace eng::ui
