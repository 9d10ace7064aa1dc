// A bar showing a value from 0 to 1. The fill element, when set, stretches from
// the bar's left edge to the value: its right anchor follows the value.
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

class Slider : public ComponentOf<Slider> {
 public:
  Ref<RectTransform> fillRect;

  float value() const { return value_; }
  // Clamped to 0..1.
  void setValue(float value);
  void onEnable() override { updateFill(); }

 private:
  void updateFill();
  float value_ = 0;
};

}  // namespace eng::ui
