/*
 * Polls the mark on every late update and eases the drawn position between -1 and 1, so nothing
 * has to notify the switch of a change.
 */
#include "ui/toggle_switch.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace ui {

bool ToggleSwitch::on() const { return mark && mark->activeSelf() == onWhenShown; }

void ToggleSwitch::onEnable() {
  at_ = on() ? 1 : -1;
  show(at_);
}

void ToggleSwitch::onLateUpdate() {
  const float target = on() ? 1 : -1;
  if (at_ == target) return;
  // Real time: the switch answers while the game's time is stopped.
  const float step = kSlide * world().time().unscaledDeltaTime;
  // The clamp lands exactly on the target, which the equality test above needs to stop; a full
  // flip covers 2 units in about 0.14 seconds.
  at_ = target > at_ ? std::min(target, at_ + step) : std::max(target, at_ - step);
  show(at_);
}

void ToggleSwitch::show(float at) {
  if (knob)
    if (auto* rect = knob->getComponent<eng::ui::RectTransform>()) rect->anchoredPosition.x = at * travel;
  if (auto* track = getComponent<eng::ui::Image>()) {
    const float t = (at + 1) * 0.5f;
    track->color = {eng::lerp(kOff.r, kOn.r, t), eng::lerp(kOff.g, kOn.g, t), eng::lerp(kOff.b, kOn.b, t), 1};
  }
}

}  // namespace ui
