/*
 * Lays out a grid in two passes over the children. The first counts those that take a cell, which
 * fixes the columns, rows and block size; the second writes each one's RectTransform. Both passes
 * must use the same child test, or the block size and the cells would disagree.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

namespace {
RectTransform* laidOutChild(const Object& child) {
  return child.activeSelf() ? child.getComponent<RectTransform>() : nullptr;
}
}  // namespace

int GridLayout::columnsFor(float width, int children) const {
  int fixed = columns;
  if (fixed <= 0) {
    const float step = cellSize.x + spacing.x;
    // The last cell needs no gap after it, so one spacing is added to the width: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a
    // column that just fits.
    fixed = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
  }
  return std::clamp(fixed, 1, std::max(children, 1));
}

void GridLayout::layout() {
  const Object& self = object();
  int count = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i)
    if (laidOutChild(*self.child(i))) ++count;
  if (count == 0) return;

  const Rect area = placementOf(self).localRect;
  const int cols = columnsFor(area.width, count);
  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = (count + cols - 1) / cols;
  const float usedWidth = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
  const float usedHeight = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  const float left = (area.width - usedWidth) * horizontalFraction(childAlignment);
  const float top = (area.height - usedHeight) * fractionFromTop(childAlignment);

  int index = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    RectTransform* rt = laidOutChild(*self.child(i));
    if (!rt) continue;
    const float x = left + static_cast<float>(index % cols) * (cellSize.x + spacing.x);
    const int row = index / cols;
    const float y = top + static_cast<float>(row) * (cellSize.y + spacing.y);
    // Anchored at the upper left corner: x to the right, y downward from the top.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {0, 1};
    rt->sizeDelta = cellSize;
    // The pivot is measured from the cell's bottom, hence 1 - pivot.y from the top: y 110, height
    // 100 and pivot 0.5 give -160.
    rt->anchoredPosition = {x + cellSize.x * rt->pivot.x, -(y + cellSize.y * (1 - rt->pivot.y))};
    ++index;
  }
}

}  // namespace eng::ui
