// A ring that empties clockwise over a number of seconds from the moment it
// shows, with the whole seconds left in its middle: the time left of an offer
// that closes by itself.
#pragma once
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ui {

class CountdownRing : public eng::ComponentOf<CountdownRing> {
 public:
  float seconds = 5;
  eng::Ref<eng::ui::Image> ring;  // a radial fill
  eng::Ref<eng::ui::Text> count;

  void onEnable() override;
  void onUpdate() override;

 private:
  float left_ = 0;
  void show();
  int shownCount_ = -1;
};

}  // namespace ui
