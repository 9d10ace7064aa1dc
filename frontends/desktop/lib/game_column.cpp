/*
 * Computes the centred game area, keeping both sides at least 1 pixel even for an empty window.
 */
#include "frontends/desktop/lib/game_column.h"

#include <algorithm>
#include <cstdint>

namespace desktop {

GameArea gameColumn(int drawableWidth, int drawableHeight) {
  GameArea area;
  area.height = std::max(drawableHeight, 1);
  // Rounds to the nearest pixel: a 1920x1080 window gives width 810 and x 555.
  const int widest = static_cast<int>((static_cast<std::int64_t>(area.height) * 3 + 2) / 4);
  area.width = std::clamp(drawableWidth, 1, std::max(widest, 1));
  area.x = std::max(drawableWidth - area.width, 0) / 2;
  return area;
}

}  // namespace desktop
