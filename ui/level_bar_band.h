// Shows the level bar only where its band at the foot of the screen is free:
// on the screens that leave it room (the menu, game over) while no screen or
// panel that needs the room is open.
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

class LevelBarBand : public eng::ComponentOf<LevelBarBand> {
 public:
  eng::Ref<eng::ui::Canvas> canvas;
  std::vector<eng::Ref<eng::Object>> roomFor;
  std::vector<eng::Ref<eng::Object>> covering;
  // Panels made while they show, found by name.
  std::vector<std::string> coveringPanels;

  void onLateUpdate() override;
  bool bandFree() const;
};
