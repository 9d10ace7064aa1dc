/*
 * Keeps the fill's anchors in step with the clamped value; without a fill only the value is
 * stored.
 */
#include "engine/ui/slider.h"

namespace eng::ui {

void Slider::setValue(float value) {
  value_ = clamp01(value);
  updateFill();
}

void Slider::updateFill() {
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = value_;
  }
}

}  // namespace eng::ui
