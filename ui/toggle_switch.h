// An on/off switch's look: the knob slides to the right and the track turns
// green while the setting is on. The setting's state is read from the mark the
// settings screen shows for it (`mark` shown means on when `onWhenShown`), so the
// switch only draws what the screen already decided.
#pragma once
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace ui {

class ToggleSwitch : public eng::ComponentOf<ToggleSwitch> {
 public:
  static constexpr eng::Color kOn{0.27f, 0.74f, 0.38f, 1};
  static constexpr eng::Color kOff{0.36f, 0.38f, 0.45f, 1};
  // The knob's speed toward its side, in fractions of the way per second.
  static constexpr float kSlide = 14;

  eng::Ref<eng::Object> knob;
  eng::Ref<eng::Object> mark;
  bool onWhenShown = true;
  float travel = 0;  // canvas units from the middle to either side

  void onEnable() override;
  void onLateUpdate() override;
  bool on() const;

 private:
  void show(float at);
  float at_ = 0;  // -1 off, 1 on
};

}  // namespace ui
