// Round steps: what a boss step's set-up announces.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "progression/trophies_controller.h"
#include "tests/run/run_fixture.h"

namespace {

using test::RunGame;

TEST(RoundStepBoss, TheBossIsAnnouncedWithTheSlashItsNameAndItsRarity) {
  RunGame game;
  game.play();
  GameController& gc = game.gc();
  gc._roundStep = gc._stepsInRound;
  // The set-up is called directly once the counter stands at the round's last step, so no earlier
  // steps have to be cleared.
  gc.InitRoundStep();
  game.frames(2);
  const auto& boss = gc.trophies->bosses.at(static_cast<std::size_t>(gc.trophies->selectedRandomBossId));
  const char* rarities[] = {"(common)", "(uncommon)", "(rare)", "(epic)"};
  // The rarity is used below as an index into the four labels, so its range is asserted first and
  // a bad value stops the test there.
  ASSERT_GE(boss.rarity, 0);
  ASSERT_LT(boss.rarity, 4);
  EXPECT_TRUE(game.showsText("BOSS!"));
  EXPECT_TRUE(game.showsText(boss.name));
  EXPECT_TRUE(game.showsText(rarities[boss.rarity]));
  ASSERT_TRUE(gc.bossBladeAnimator) << "the scene gives the boss announcement its blade";
  EXPECT_TRUE(gc.bossBladeAnimator->isInState("Slash"));
  EXPECT_TRUE(gc.bossBladeAnimator->object().activeInHierarchy()) << "the slash is on the play screen";
  // After a second the animator must be back in Rest; a looping slash would still be playing.
  game.frames(60);
  EXPECT_TRUE(gc.bossBladeAnimator->isInState("Rest")) << "the slash plays once";
}

}  // namespace
