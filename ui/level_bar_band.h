// Shows the level bar only where its band at the foot of the screen is free:
// on the screens that leave it room (the menu, game over) while no screen or
// panel that needs the room is open.
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shown_watch.h"

namespace ui {

class LevelBarBand : public eng::ComponentOf<LevelBarBand> {
 public:
  eng::Ref<eng::ui::Canvas> canvas;
  eng::ui::ShownWatch roomFor;
  eng::ui::ShownWatch covering;

  void onLateUpdate() override;
  bool bandFree() const;
};

}  // namespace ui
