// The boss wheel after a cleared boss step: the panel, the prizes, the one
// replay for a video, and the panel closing by itself after a skin or a replay.
#include <gtest/gtest.h>

#include <limits>

#include "hazards/guillotine_controller.h"
#include "progression/progress_controller.h"
#include "run/reward_wheels.h"
#include "tests/ads/ads_fixture.h"
#include "tests/progression/wheel_flow_fixture.h"
#include "tests/run/run_fixture.h"

namespace keys = core::keys;
using run::GameController;

namespace {

using test::reportResult;

// An empty reference counts as not shown, and so does an object whose parent is inactive.
bool shown(const run::ObjectRef& o) { return o && o->activeInHierarchy(); }

class WheelBoss : public ::testing::Test {
 protected:
  void SetUp() override {
    gc = &app.untilGameScene();
    app.frames(2);
    wheel = gc->rewardWheels()->bossWheel();
    // A fatal failure in SetUp keeps the test body from running, so tests may use wheel without a
    // check.
    ASSERT_NE(wheel, nullptr);
  }
  // The wheel opens a second after the boss step's clear.
  void open() {
    gc->rewardWheels()->ShowBossWheel();
    EXPECT_TRUE(gc->runState().isStun) << "the hand stops";
    // 30 frames are about half of the second's wait and 62 are just past it, so the two checks pin
    // the delay from both sides.
    app.frames(30);
    EXPECT_FALSE(shown(gc->rewardWheels()->bossPanel()));
    app.frames(32);
    ASSERT_TRUE(shown(gc->rewardWheels()->bossPanel()));
    EXPECT_TRUE(wheel->spinning());
    EXPECT_FALSE(shown(gc->rewardWheels()->replayButton()));
    EXPECT_FALSE(shown(gc->rewardWheels()->continueButton()));
    EXPECT_FALSE(gc->guillotine->object().activeSelf()) << "the guillotine hides while the panel is open";
  }
  int money() { return gc->wallet().balance(); }
  int level() { return keys::level.read(app.prefs()); }

  test::GameApp app;
  GameController* gc = nullptr;
  progression::FortuneWheelController* wheel = nullptr;
};

TEST_F(WheelBoss, MoneyShowsAtOnceAndTheReplayIsOffered) {
  open();
  // Result 0 is the boss skin, 2 and 4 are a level, and 1, 3 and 5 are 5000 in money. This first
  // spin is also counted in playedTime.
  reportResult(app, *wheel, 3);
  EXPECT_EQ(money(), 5000);
  EXPECT_EQ(keys::currentMoney.read(app.prefs()), 5000) << "the balance's watcher stores it";
  EXPECT_FALSE(wheel->enabled());
  EXPECT_EQ(wheel->playedTime, 1);
  EXPECT_TRUE(shown(gc->rewardWheels()->replayButton()));
  EXPECT_FALSE(shown(gc->rewardWheels()->continueButton())) << "continue comes 0.3 s later";
  app.frames(20);
  EXPECT_TRUE(shown(gc->rewardWheels()->continueButton()));
  EXPECT_TRUE(gc->runState().isStun) << "the hand waits for the panel";
  EXPECT_TRUE(shown(gc->rewardWheels()->bossPanel())) << "the panel waits for the player";
  // Changes the balance from outside the wheel: the stored value must follow this too, not just a
  // prize.
  gc->wallet().setBalance(money() + 100);
  EXPECT_EQ(keys::currentMoney.read(app.prefs()), 5100) << "the next payout adds to it";
}

TEST_F(WheelBoss, AMoneyPrizeNearTheTopOfTheBalanceStaysAtTheTop) {
  // Only 100 below the limit, so adding 5000 must stop at the maximum; plain int addition would
  // overflow.
  gc->wallet().setBalance(std::numeric_limits<int>::max() - 100);
  open();
  reportResult(app, *wheel, 5);
  EXPECT_EQ(money(), std::numeric_limits<int>::max()) << "the balance does not wrap negative";
}

TEST_F(WheelBoss, ALevelPrizeGivesOneLevel) {
  open();
  reportResult(app, *wheel, 2);
  EXPECT_EQ(level(), 2);
  EXPECT_EQ(money(), 0);
}

TEST_F(WheelBoss, ASkinEndsThePanelWithoutAReplay) {
  // Set before the spin, because result 0 stores the win under this boss id.
  gc->trophies->selectedRandomBossId = 6;
  open();
  reportResult(app, *wheel, 0);
  EXPECT_EQ(keys::bossSkinWon(6).read(app.prefs()), 1);
  EXPECT_EQ(keys::newShop.read(app.prefs()), 1);
  EXPECT_FALSE(shown(gc->rewardWheels()->replayButton()));
  // About a second later the panel closes by itself, but the hand stays stunned a little longer:
  // it is free within another 32 frames.
  app.frames(62);
  EXPECT_FALSE(shown(gc->rewardWheels()->bossPanel()));
  EXPECT_TRUE(gc->guillotine->object().activeSelf());
  EXPECT_EQ(wheel->playedTime, 0);
  EXPECT_TRUE(gc->runState().isStun);
  app.frames(32);
  EXPECT_FALSE(gc->runState().isStun);
  EXPECT_FALSE(shown(gc->rewardWheels()->replayButton())) << "no replay after a skin";
}

TEST_F(WheelBoss, TheReplaySpinsOnceMoreThenThePanelClosesItself) {
  open();
  reportResult(app, *wheel, 1);
  app.frames(20);
  ASSERT_TRUE(shown(gc->rewardWheels()->replayButton()));
  app.click("ReplayButton");
  // The click records what the video is for; the replay follows once it has been watched to the
  // end.
  EXPECT_EQ(gc->currentRewardedAdsRequest, GameController::RewardedAdsRequest::REPLAYBOSSWHEEL);
  ASSERT_TRUE(adtest::localAds(app.world()).watchToEnd());
  app.frames(3);
  EXPECT_FALSE(shown(gc->rewardWheels()->replayButton()));
  EXPECT_FALSE(shown(gc->rewardWheels()->continueButton()));
  // The paid video spins the wheel again.
  if (!wheel->enabled()) wheel->setEnabled(true);
  reportResult(app, *wheel, 5);
  // Both spins pay: 5000 from the first and 5000 from the replay.
  EXPECT_EQ(money(), 10000);
  EXPECT_FALSE(shown(gc->rewardWheels()->bossPanel())) << "after the replay the panel closes by itself";
  EXPECT_FALSE(shown(gc->rewardWheels()->replayButton()));
  // The count returns to 0 when the panel closes, as it does after a skin or after Continue.
  EXPECT_EQ(wheel->playedTime, 0);
  EXPECT_TRUE(gc->guillotine->object().activeSelf());
  app.frames(50);
  EXPECT_FALSE(gc->runState().isStun);
}

TEST_F(WheelBoss, AReplayWithoutAVideoClosesThePanel) {
  open();
  reportResult(app, *wheel, 1);
  app.frames(20);
  // Turned off once the button is already showing, so the click finds no video. The first prize
  // stays, and the panel closes instead of spinning again.
  adtest::localAds(app.world()).setRewardedAvailable(false);
  app.click("ReplayButton");
  app.frames(2);
  EXPECT_FALSE(shown(gc->rewardWheels()->bossPanel()));
  EXPECT_EQ(money(), 5000);
  app.frames(20);
  EXPECT_FALSE(gc->runState().isStun) << "the hand is free once the panel has closed";
}

TEST_F(WheelBoss, ContinueClosesThePanel) {
  open();
  reportResult(app, *wheel, 4);
  app.frames(20);
  app.click("ContinueButton");
  EXPECT_FALSE(shown(gc->rewardWheels()->bossPanel()));
  EXPECT_EQ(wheel->playedTime, 0);
  EXPECT_TRUE(gc->guillotine->object().activeSelf());
  EXPECT_TRUE(gc->runState().isStun) << "a short pause before the hand is free";
  app.frames(20);
  EXPECT_FALSE(gc->runState().isStun);
}

TEST(WheelBossRun, AHeadlessRunBeatsABossSpinsTheWheelAndCollectsThePrize) {
  test::RunGame game;
  game.play();
  GameController& gc = game.gc();
  // Jumps straight to the boss step instead of playing the whole round.
  gc.runState().roundStep = gc.runState().stepsInRound;  // the boss step
  game.stack(2);
  game.take();
  game.frames(20);
  game.take();
  ASSERT_TRUE(gc.runState().isStun) << "the boss step is cleared";
  // Read after the clear and before the wheel pays, so what the run itself earned stays out of the
  // comparison.
  const int before = gc.wallet().balance();
  const int levelBefore = keys::level.read(game.world().prefs());
  progression::FortuneWheelController& wheel = *gc.rewardWheels()->bossWheel();
  ASSERT_TRUE(test::untilStopped(game.app(), wheel));
  // No result is forced here, so the checks below follow whichever one the wheel stopped on. The
  // bounded wait for isFinished and the two extra frames let the prize be paid before it is
  // checked.
  const int result = wheel.result;
  for (int i = 0; i < 120 && !wheel.isFinished; ++i) game.frames(1);
  game.frames(2);
  auto& prefs = game.world().prefs();
  const int boss = gc.trophies->selectedRandomBossId;
  switch (result) {
    case 0:
      EXPECT_EQ(keys::bossSkinWon(boss).read(prefs), 1);
      break;
    case 2:
    case 4:
      EXPECT_EQ(keys::level.read(prefs), levelBefore + 1);
      break;
    default:
      EXPECT_EQ(gc.wallet().balance(), before + 5000);
      break;
  }
  // Longer than the roughly 94 frames a skin needs to close the panel and free the hand, so isStun
  // now tells the two endings apart.
  game.frames(120);
  // A skin closes the panel by itself; otherwise the hand waits for the player's choice.
  EXPECT_EQ(gc.runState().isStun, result != 0);
  if (result != 0) game.app().click("ContinueButton");
  EXPECT_FALSE(shown(gc.rewardWheels()->bossPanel()));
  EXPECT_TRUE(gc.guillotine->object().activeSelf());
  game.frames(20);
  EXPECT_FALSE(gc.runState().isStun) << "the hand is free again";
}

}  // namespace
