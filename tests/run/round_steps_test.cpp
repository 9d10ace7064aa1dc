// Round steps: what a boss step's set-up announces.
#include "run/round_steps.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "progression/trophies_controller.h"
#include "run/run_tuning.h"
#include "tests/run/run_fixture.h"

namespace {

using test::RunGame;

TEST(RoundStepBoss, TheBossIsAnnouncedWithTheSlashItsNameAndItsRarity) {
  RunGame game;
  game.play();
  run::GameController& gc = game.gc();
  // InitRoundStep goes by roundStep, so setting it to the round's last step brings up a boss
  // without playing the steps before it.
  gc.runState().roundStep = gc.runState().stepsInRound;
  gc.roundSteps()->InitRoundStep();
  game.frames(2);
  // Looked up after the set-up, so it is the boss being announced.
  const auto& boss = gc.trophies->bosses.at(static_cast<std::size_t>(gc.trophies->selectedRandomBossId));
  const char* rarities[] = {"(common)", "(uncommon)", "(rare)", "(epic)"};
  // rarity indexes the four labels above, 0 for "(common)" to 3 for "(epic)"; these asserts stop
  // the test before a value outside that range reads past the array.
  ASSERT_GE(boss.rarity, 0);
  ASSERT_LT(boss.rarity, 4);
  EXPECT_TRUE(game.showsText("BOSS!"));
  EXPECT_TRUE(game.showsText(boss.name));
  EXPECT_TRUE(game.showsText(rarities[boss.rarity]));
  ASSERT_TRUE(gc.roundSteps()->bossBlade()) << "the scene gives the boss announcement its blade";
  EXPECT_TRUE(gc.roundSteps()->bossBlade()->isInState("Slash"));
  EXPECT_TRUE(gc.roundSteps()->bossBlade()->object().activeInHierarchy())
      << "the slash is on the play screen";
  game.frames(60);
  EXPECT_TRUE(gc.roundSteps()->bossBlade()->isInState("Rest")) << "the slash plays once";
}

}  // namespace

namespace {

// The boss bar's name shows on boss steps only; the announcement's own name stands in its place meanwhile.
TEST(RoundStepBoss, TheBarsBossNameShowsOnBossStepsOnly) {
  RunGame game;
  game.play();
  run::GameController& gc = game.gc();
  ASSERT_TRUE(gc.roundSteps()->bossName());
  EXPECT_FALSE(gc.roundSteps()->bossName()->object().activeInHierarchy()) << "an ordinary step";
  gc.runState().roundStep = gc.runState().stepsInRound;
  gc.roundSteps()->InitRoundStep();
  // Two frames in, the announcement is still running, so the bar's name has to stay hidden even
  // though this is a boss step.
  game.frames(2);
  EXPECT_FALSE(gc.roundSteps()->bossName()->object().activeInHierarchy())
      << "the announcement's name stands there";
  // The cast drops any part of a frame and the 2 extra frames make up for it: an intro of 1.5 s
  // would wait 92 frames, on top of the 2 already run.
  game.frames(static_cast<int>(run::tuning::kBossIntroSeconds * 60) + 2);
  EXPECT_TRUE(gc.roundSteps()->bossName()->object().activeInHierarchy());
  // One past the boss is an ordinary step again; the new number takes effect through the
  // InitRoundStep call, so it must be set first.
  gc.runState().roundStep += 1;
  gc.roundSteps()->InitRoundStep();
  game.frames(1);
  EXPECT_FALSE(gc.roundSteps()->bossName()->object().activeInHierarchy())
      << "gone with the next ordinary guillotine";
}

}  // namespace
