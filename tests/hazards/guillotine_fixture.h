// The whole app at the menu, with direct access to its guillotine.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "tests/support/game_fixture.h"

namespace hazards_test {

class GuillotineGame : public testing::Test {
 protected:
  void SetUp() override {
    app.untilGameScene();
    app.frames(2);
    gc = &app.gc();
    g = gc->guillotine.get();
    ASSERT_NE(g, nullptr);
  }

  // Sets up the step's guillotine; for a boss, draws until it has the wanted number of blades.
  void reset(int round, int step, bool boss = false, int blades = 0) {
    for (int tries = 0; tries < 200; ++tries) {
      g->ResetGuillotine(round, step, 0, boss);
      if (blades == 0 || static_cast<int>(g->blades.size()) == blades) return;
    }
    FAIL() << "no guillotine with " << blades << " blades";
  }
  // Brings it in and lets it settle in view with its blades running.
  void bringIn(int frames = 150) {
    g->Launch();
    app.frames(frames);
  }
  std::vector<bool> damaged() const {
    std::vector<bool> out;
    for (auto& b : g->blades) out.push_back(b->damaged);
    return out;
  }
  int currentBladeIndex() const {
    for (std::size_t i = 0; i < g->blades.size(); ++i)
      if (g->blades[i] == g->blade) return static_cast<int>(i);
    return -1;
  }

  test::GameApp app;
  run::GameController* gc = nullptr;
  hazards::GuillotineController* g = nullptr;
};

}  // namespace hazards_test
