/*
 * Show() sets the label, restarts the clock and brings up the plate; onUpdate() runs the clock
 * down, scales the plate and hides it at the end.
 */
#include "ui/toast.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace ui {

void Toast::Show(const std::string& text) {
  if (label) label->text = text;
  remaining_ = kSeconds;
  if (plate) {
    plate->setLocalScale(eng::Vec3{0.6f, 0.6f, 1});
    plate->setActive(true);
  }
}

void Toast::onUpdate() {
  if (remaining_ <= 0) return;
  remaining_ -= world().time().deltaTime;
  if (!plate) return;
  if (remaining_ <= 0) {
    plate->setActive(false);
    return;
  }
  // Pops in from a little smaller, shrinks away at the end.
  const float shown = kSeconds - remaining_;
  const float t = std::min({1.0f, shown / kEaseSeconds, remaining_ / kEaseSeconds});
  // Halfway through an ease t is 0.5, so s is 0.6 + 0.4 * 0.75 = 0.9.
  const float s = 0.6f + 0.4f * t * (2 - t);
  plate->setLocalScale(eng::Vec3{s, s, 1});
}

}  // namespace ui
