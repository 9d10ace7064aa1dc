/*
 * Starts full whenever it is enabled and drains by game time to zero, with show() painting the
 * ring and the number.
 */
#include "ui/countdown_ring.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {

void CountdownRing::onEnable() {
  left_ = seconds;
  // No real count is -1, so the first show() writes the text.
  shownCount_ = -1;
  show();
}

void CountdownRing::onUpdate() {
  left_ = std::max(0.0f, left_ - world().time().deltaTime);
  show();
}

void CountdownRing::show() {
  if (ring) ring->fillAmount = seconds > 0 ? left_ / seconds : 0;
  // The text changes once a second, not every frame.
  const int whole = static_cast<int>(std::ceil(left_));
  // Rounded up: 4.2 seconds left reads 5, and 0 appears only at the end.
  if (count && whole != shownCount_) {
    shownCount_ = whole;
    count->text = std::to_string(whole);
  }
}

}  // namespace ui
