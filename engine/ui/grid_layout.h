// Places the object's active children with a RectTransform in a grid of equal
// cells, row by row from the upper left, the block of cells aligned inside the
// object's own rectangle. Runs each frame after the per-frame steps, and on
// demand through layout().
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

namespace eng::ui {

class GridLayout : public ComponentOf<GridLayout> {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  // Cells per row; 0 or less fits as many as the object's width allows.
  int columns = 0;
  Alignment childAlignment = Alignment::UpperLeft;

  void layout();
  void onEnable() override { layout(); }
  void onLateUpdate() override { layout(); }

 private:
  int columnsFor(float width, int children) const;
};

}  // namespace eng::ui
