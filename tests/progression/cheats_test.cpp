// The hidden cheats: twenty taps do nothing, the twenty-first pays and the
// count starts again; unlock-all stores every item and boss from the tenth tap.
#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "run/hidden_cheats.h"
#include "tests/support/game_fixture.h"

namespace keys = core::keys;
using run::HiddenCheats;

namespace {

// Plays the hidden cheats in a running game, partly through clicks on their scene buttons and
// partly through direct calls, then reads the wallet, the tap counts and the stored keys. The
// fixture waits for the game scene and runs two frames before each test body. Unlocking everything
// reloads the scene, so that test takes a new controller from the app afterwards instead of going
// on with gc.
class CheatGame : public ::testing::Test {
 protected:
  void SetUp() override {
    gc = &app.untilGameScene();
    app.frames(2);
  }
  HiddenCheats& cheats() { return *gc->getComponent<HiddenCheats>(); }
  test::GameApp app;
  run::GameController* gc = nullptr;
};

using Cheats = CheatGame;

TEST_F(Cheats, MoneyPaysOnTheTwentyFirstTapAndCountsAgain) {
  for (int tap = 1; tap <= 20; ++tap) app.click("CheatMoney");
  EXPECT_EQ(gc->wallet().balance(), 0) << "the 20th tap does nothing";
  EXPECT_EQ(cheats().moneyCheatTaps(), 20);
  app.click("CheatMoney");
  EXPECT_EQ(gc->wallet().balance(), 100000);
  EXPECT_EQ(gc->wallet().total(), 100000);
  EXPECT_EQ(cheats().moneyCheatTaps(), 0);
  // Twenty more taps leave the balance at 100000, which shows that the count really restarted
  // instead of every tap past the twentieth paying.
  for (int tap = 1; tap <= 20; ++tap) cheats().CheatMoney();
  EXPECT_EQ(gc->wallet().balance(), 100000);
}

TEST_F(Cheats, LevelsPayTenOnTheTwentyFirstTap) {
  for (int tap = 1; tap <= 20; ++tap) cheats().CheatLvlUp();
  EXPECT_EQ(keys::level.read(app.prefs()), 1);
  cheats().CheatLvlUp();
  EXPECT_EQ(keys::level.read(app.prefs()), 11);
  EXPECT_EQ(cheats().lvlupCheatTaps(), 0);
  // Going from level 1 to 11 passes level 10, where a tier starts, so the flag is set as well.
  EXPECT_EQ(keys::newTier.read(app.prefs()), 1);
}

TEST_F(Cheats, UnlockAllStoresEverythingFromTheTenthTapAndReloads) {
  auto& prefs = app.prefs();
  // Nine taps stay one short of the threshold; the three keys below stand for the item and boss
  // groups.
  for (int tap = 1; tap <= 9; ++tap) cheats().CheatUnlockAll();
  EXPECT_FALSE(prefs.hasKey("Shirts_0"));
  EXPECT_FALSE(prefs.hasKey("boss0"));
  EXPECT_FALSE(prefs.hasKey("Arms_4"));
  app.click("CheatUnlockAll");
  for (int i = 4; i < 20; ++i) EXPECT_EQ(keys::itemUnlocked(keys::itemName("Arms", i)).read(prefs), 1) << i;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(keys::itemUnlocked(keys::itemName("Shirts", i)).read(prefs), 1);
    EXPECT_EQ(keys::itemUnlocked(keys::itemName("Accessories", i)).read(prefs), 1);
    EXPECT_EQ(keys::bossSkinWon(i).read(prefs), 1);
    EXPECT_EQ(keys::bossDefeated(i).read(prefs), 1);
  }
  app.frames(10);
  // gc belongs to the scene before the reload, so the count is read through the controller
  // returned here.
  run::GameController& fresh = app.untilGameScene();
  EXPECT_EQ(fresh.getComponent<HiddenCheats>()->cheatAllCounter(), 0)
      << "the scene reloaded with a fresh count";
}

}  // namespace
