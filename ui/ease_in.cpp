#include "ui/ease_in.h"

#include <algorithm>

namespace ui {

void EaseIn::onEnable() {
  look_ = object().getComponent<eng::ui::Presentation>();
  shown_ = 0;
  show(0);
}

void EaseIn::onUpdate() {
  if (!easing()) return;
  // Real time: a panel that opens while the game's time is stopped still eases in.
  shown_ = std::min(shown_ + world().time().unscaledDeltaTime, kSeconds);
  show(shown_ / kSeconds);
}

// t from 0 (just opened) to 1: the scale overshoots a touch and settles. The colour is
// full by half way: each part of the panel fades on its own, so while it is see-through
// the parts show through one another.
void EaseIn::show(float t) {
  if (!look_) return;
  constexpr float kOvershoot = 1.70158f;
  const float u = t - 1;
  const float back = 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
  look_->scale = fromScale + (1 - fromScale) * back;
  const float fade = std::min(1.0f, 2 * t);
  look_->alpha = fade * (2 - fade);
}

}  // namespace ui
