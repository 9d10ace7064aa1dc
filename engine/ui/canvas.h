// A canvas: the UI below it is shown and can be pressed while the canvas is
// enabled. A root canvas (no canvas above it) covers the screen and lays its UI
// out in a reference resolution scaled to the screen's pixels.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"

namespace eng {
class Object;
}

namespace eng::ui {

class Canvas : public ComponentOf<Canvas> {
 public:
  // Order among root canvases: a higher one is drawn and hit in front. A nested
  // canvas takes its root's place; it only hides or shows its part.
  int sortOrder = 0;
  Vec2 referenceResolution{1080, 1920};
  // 0 scales the reference width to the screen width, 1 the height to the
  // height; values between blend the two scales geometrically.
  float matchWidthOrHeight = 0;
  // When set, the scale instead keeps the whole reference resolution on
  // screen: the narrower fit of width and height, so a wider screen gains
  // canvas width and a taller one canvas height.
  bool expand = false;

  // Screen pixels per canvas unit.
  float scaleFactor(const Screen& screen) const;
  // The top-most canvas at or above the object, or null when it is on none.
  static Canvas* rootOf(const Object& object);
};

}  // namespace eng::ui
