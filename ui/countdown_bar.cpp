/*
 * Refills whenever it is enabled, then drains by game time and stops at zero.
 */
#include "ui/countdown_bar.h"

#include <algorithm>

void CountdownBar::onEnable() {
  left_ = seconds;
  show();
}

void CountdownBar::onUpdate() {
  left_ = std::max(0.0f, left_ - world().time().deltaTime);
  show();
}

void CountdownBar::show() const {
  if (bar) bar->setValue(seconds > 0 ? left_ / seconds : 0);
}
