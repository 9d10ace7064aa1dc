// A bar that empties over a number of seconds from the moment it shows: the
// time left of an offer that closes by itself.
#pragma once
#include "engine/core/world.h"
#include "engine/ui/slider.h"

class CountdownBar : public eng::ComponentOf<CountdownBar> {
 public:
  float seconds = 5;
  eng::Ref<eng::ui::Slider> bar;

  void onEnable() override;
  void onUpdate() override;

 private:
  float left_ = 0;
  void show() const;
};
