// The place and size of a UI element inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle; the element's pivot sits
// at the anchors' point (blended by the pivot) plus anchoredPosition, and its
// size is the anchors' span plus sizeDelta (so sizeDelta is the whole size when
// the anchors meet). The object's local scale applies on top (see placement.h);
// its local position is not used by the UI.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace eng::ui {

class RectTransform : public ComponentOf<RectTransform> {
 public:
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  // This element's rectangle inside the parent's, before any scale.
  Rect rectIn(const Rect& parent) const;
};

}  // namespace eng::ui
