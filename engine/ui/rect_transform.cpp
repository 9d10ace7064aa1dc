/*
 * Finds the pivot's point in the parent first, then the size, and steps back from the pivot to the
 * lower-left corner.
 */
#include "engine/ui/rect_transform.h"

namespace eng::ui {

namespace {
Vec2 pivotIn(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 offset) {
  const float ax = lerp(anchorMin.x, anchorMax.x, pivot.x), ay = lerp(anchorMin.y, anchorMax.y, pivot.y);
  return {parent.x + parent.width * ax + offset.x, parent.y + parent.height * ay + offset.y};
}
}  // namespace

Rect RectTransform::rectIn(const Rect& parent) const {
  const Vec2 at = pivotIn(parent, anchorMin, anchorMax, pivot, anchoredPosition);
  // Parent width 400, anchors 0 to 1 and sizeDelta -20 give 380.
  const float w = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float h = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {at.x - w * pivot.x, at.y - h * pivot.y, w, h};
}

}  // namespace eng::ui
