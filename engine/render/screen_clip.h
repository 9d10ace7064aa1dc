// Keeps the meshes of an object and of everything under it inside a rectangle
// of the screen, so a model shown beside the UI never runs over controls it
// does not belong to. The nearest clip up the hierarchy applies.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace eng {

class ScreenClip : public ComponentOf<ScreenClip> {
 public:
  ui::Rect rect;  // screen pixels from the lower left

  // The enabled clip nearest above `object` (itself included), or null.
  static const ScreenClip* of(const Object& object);
};

}  // namespace eng
