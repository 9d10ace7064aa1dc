#include "ui/button_press_look.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/event_system.h"

namespace ui {

namespace {
// A stiff, lightly damped spring: down in about 0.1 s, back with a small overshoot.
constexpr float kStiffness = 900;
constexpr float kDamping = 30;
// Longer frames are stepped as this long, so the spring never blows up.
constexpr float kMaxStep = 1.0f / 30;
constexpr float kAtRest = 0.002f;
}  // namespace

void ButtonPressLook::onLateUpdate() {
  const auto* events = world().findModule<eng::ui::EventSystem>();
  eng::Object* pressed = events && events->pressed() ? &events->pressed()->object() : nullptr;
  if (pressed) follow(*pressed);
  // Real time: the look keeps moving while the game's time is slowed or stopped.
  const float dt = std::min(world().time().unscaledDeltaTime, kMaxStep);
  for (Spring& s : springs_) {
    if (!s.look) continue;
    const float target = &s.look->object() == pressed ? 1 : 0;
    s.velocity += (kStiffness * (target - s.down) - kDamping * s.velocity) * dt;
    s.down += s.velocity * dt;
    if (target == 0 && std::abs(s.down) < kAtRest && std::abs(s.velocity) < kAtRest * 10) s.down = 0;
    // The overshoot on the way back grows the button a little; its face never rises above its rest.
    s.look->scale = 1 - s.down * (1 - kPressedScale);
    s.look->press = std::clamp(s.down, 0.0f, 1.0f);
    if (target == 0 && s.down == 0) s.look.reset();
  }
  std::erase_if(springs_, [](const Spring& s) { return !s.look; });
}

// Starts a spring on a newly pressed button.
void ButtonPressLook::follow(eng::Object& button) {
  for (const Spring& s : springs_)
    if (s.look && &s.look->object() == &button) return;
  auto* look = button.getComponent<eng::ui::Presentation>();
  if (!look) look = &button.addComponent<eng::ui::Presentation>();
  springs_.push_back({look, 0, 0});
}

}  // namespace ui
