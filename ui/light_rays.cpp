#include "ui/light_rays.h"

#include <algorithm>
#include <cmath>

namespace ui {

void LightRays::ShowFor(float seconds) {
  remaining_ = std::max(seconds, 2 * kGrowSeconds);
  shown_ = 0;
  object().setLocalScale(eng::Vec3{0, 0, 1});
  object().setActive(true);
}

void LightRays::onUpdate() {
  const float dt = world().time().deltaTime;
  angle_ = std::fmod(angle_ + dt * degreesPerSecond, 360.0f);
  object().setLocalEulerAngles({0, 0, -angle_});
  if (remaining_ <= 0) return;
  shown_ += dt;
  remaining_ -= dt;
  if (remaining_ <= 0) {
    remaining_ = 0;
    object().setActive(false);
    return;
  }
  // Eased in and out: the rays open from the prize and close back into it.
  const float grow = std::min({1.0f, shown_ / kGrowSeconds, remaining_ / kGrowSeconds});
  const float s = grow * (2 - grow);
  object().setLocalScale(eng::Vec3{s, s, 1});
}

}  // namespace ui
