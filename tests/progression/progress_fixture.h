// A level bar in a bare world: the progress controller with its two sliders,
// its level and title texts, and the stored keys it reads.
#pragma once
#include <gtest/gtest.h>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/progress_controller.h"

namespace test {

class LevelBar {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // The stored state is written before the bar is created, as a saved game would have it.
  explicit LevelBar(int level = 1, int totalMoney = 0, int fillingSpeed = 1) {
    auto& session = world.addModule(std::make_unique<core::GameSession>());
    if (level != 1) core::keys::level.write(world.prefs(), level);
    if (totalMoney != 0) core::keys::totalMoney.write(world.prefs(), totalMoney);
    session.wallet.attach(world.prefs(), std::make_shared<core::IntVariable>(),
                          std::make_shared<core::IntVariable>());
    session.wallet.load();
    {
      // Wired as a scene is, before the bar's first steps.
      eng::World::Batch batch(world);
      build(fillingSpeed);
    }
    frames(1);
  }
  void build(int fillingSpeed) {
    auto& o = world.createObject("LevelBar");
    o.addComponent<eng::ui::RectTransform>();
    pc = &o.addComponent<progression::ProgressController>();
    pc->fillingSpeed = fillingSpeed;
    pc->playerTitleArray = {"Tier 0", "Tier 1", "Tier 2"};
    pc->levelField = &world.createObject("Level", &o).addComponent<eng::ui::Text>();
    pc->playerTitle = &world.createObject("Title", &o).addComponent<eng::ui::Text>();
    pc->progressTarget = &world.createObject("Target", &o).addComponent<eng::ui::Slider>();
    pc->progressAnimated = &world.createObject("Animated", &o).addComponent<eng::ui::Slider>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.tick(kFrame);
  }
  int storedLevel() { return core::keys::level.read(world.prefs()); }
  int storedTotal() { return core::keys::totalMoney.read(world.prefs()); }
  bool newTier() { return core::keys::newTier.isOn(world.prefs()); }
  float target() { return pc->progressTarget->value(); }
  float animated() { return pc->progressAnimated->value(); }

  eng::World world;
  progression::ProgressController* pc = nullptr;
};

}  // namespace test
