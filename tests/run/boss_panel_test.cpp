// The boss wheel's panel through a scripted headless run: while the panel
// waits for the player's choice the hand takes nothing from the step laid out
// behind it, and once the panel is dismissed play goes on, with the replay on
// offer again at the next boss.
#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/lib/runner.h"
#include "hazards/guillotine_controller.h"
#include "progression/fortune_wheel_controller.h"
#include "run/game_controller.h"
#include "run/reward_wheels.h"
#include "run/round_steps.h"
#include "tests/support/temp_dir.h"

namespace {

// The play control, then a tap on the stack every 12 frames: a player who keeps tapping.
std::string tappingScript(int from, int to) {
  std::string s = "40 click PlayButton\n";
  for (int f = from; f < to; f += 12) s += std::to_string(f) + " tap 540 1220\n";
  return s;
}

TEST(BossPanel, TheHandWaitsForThePanelAndTheNextWheelOffersItsReplay) {
  test::TempDir dir;
  headless::Options o;
  o.dataDir = dir.path();
  o.quiet = true;
  headless::Runner runner(o);
  std::string error;
  ASSERT_TRUE(
      runner.loadScript(tappingScript(300, 1700) + "1750 click BossRewardPanel/ContinueButton\n" +
                            tappingScript(1800, 2000).substr(std::string("40 click PlayButton\n").size()),
                        &error))
      << error;
  auto gc = [&]() -> run::GameController& { return *run::findGameController(runner.app().world()); };
  while (runner.frame() < 200) runner.step();
  ASSERT_TRUE(gc().runState().isPlaying);

  // The boss step's last bill: the wheel opens a second later and spins.
  gc().runState().roundStep = gc().runState().stepsInRound;
  while (gc().roundSteps()->bills().size() > 1) {
    runner.app().world().destroy(*gc().roundSteps()->bills().back());
    gc().roundSteps()->takeTopBill();
  }
  gc().runState().grabbed = true;
  gc().roundSteps()->bills().back()->setActive(false);
  gc().CollectGrabbed();
  progression::FortuneWheelController& wheel = *gc().rewardWheels()->bossWheel();
  while (runner.frame() < 1200 && !wheel.isFinished) runner.step();
  ASSERT_TRUE(wheel.isFinished);
  if (wheel.result == 0) GTEST_SKIP() << "this seed wins the boss skin, which closes the panel by itself";

  const int step = gc().runState().roundStep, score = gc().runState().score;
  const std::size_t stack = gc().roundSteps()->bills().size();
  while (runner.frame() < 1700) runner.step();
  EXPECT_EQ(gc().runState().roundStep, step) << "no step was played behind the panel";
  EXPECT_EQ(gc().runState().score, score);
  EXPECT_EQ(gc().roundSteps()->bills().size(), stack);
  EXPECT_TRUE(gc().runState().isStun) << "the hand waits for the panel";

  while (runner.frame() < 2000) runner.step();
  EXPECT_FALSE(gc().runState().isStun);
  EXPECT_TRUE(gc().guillotine->object().activeSelf());
  EXPECT_GT(gc().runState().score, score) << "after the panel the taps take bills again";
  EXPECT_EQ(wheel.playedTime, 0) << "the next boss wheel offers its replay";
}

}  // namespace
