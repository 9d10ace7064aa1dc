// Keeps an object's models between UI elements while a screen shows: above
// the top of `floor` and below the bottom of `ceiling` (the screen's edge for
// one unset), across the screen's width. The first rule whose screen shows
// applies; with none, the models are not clipped.
#pragma once
#include <vector>

#include "engine/core/world.h"

namespace ui {

class ClipBetweenUi : public eng::ComponentOf<ClipBetweenUi> {
 public:
  struct Rule {
    eng::Ref<eng::Object> whileShown;
    eng::Ref<eng::Object> floor;
    eng::Ref<eng::Object> ceiling;
  };
  std::vector<Rule> rules;

  void onLateUpdate() override;
};

}  // namespace ui
