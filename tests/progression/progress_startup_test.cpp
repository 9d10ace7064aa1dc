// The level bar in the game scene: levels the stored total paid for before the
// app was closed are all taken at start, with the tier's title and decoration.
#include <gtest/gtest.h>

#include "content/progression_content.h"
#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/ui/text.h"
#include "progression/progress_controller.h"
#include "run/arm_outfit.h"
#include "tests/support/game_fixture.h"

namespace keys = core::keys;

namespace {

TEST(ProgressStartup, EveryLevelPaidForIsTakenAtStartAcrossANewTier) {
  // Level 95 with the threshold of level 100 earned: five levels, the last one into tier 10.
  test::GameApp app("", [](eng::World& w) {
    keys::firstLaunch.write(w.prefs(), 0);
    keys::level.write(w.prefs(), 95);
    keys::totalMoney.write(w.prefs(), static_cast<int>(progression::ProgressController::thresholdOf(100)));
  });
  run::GameController& gc = app.untilGameScene();
  app.frames(2);
  EXPECT_EQ(keys::level.read(app.prefs()), 100);
  EXPECT_EQ(core::gameSession(app.world()).level, 100);
  EXPECT_EQ(keys::newTier.read(app.prefs()), 1) << "celebrated on the next return to the menu";
  progression::ProgressController& pc = *gc.progressController;
  EXPECT_EQ(pc.tier, 10);
  EXPECT_EQ(pc.levelField->text, "11");
  EXPECT_EQ(pc.playerTitle->text, content::tierTitles()[10]);
  ASSERT_TRUE(gc.outfit()->currentShowOff());
  EXPECT_EQ(gc.outfit()->currentShowOff()->name(), "ShowOff10");
}

TEST(ProgressStartup, ANewTierIsCelebratedOnTheMenuOnce) {
  test::GameApp app("", [](eng::World& w) {
    keys::firstLaunch.write(w.prefs(), 0);
    keys::newTier.write(w.prefs(), 1);
  });
  run::GameController& gc = app.untilGameScene();
  EXPECT_EQ(keys::newTier.read(app.prefs()), 0);
  EXPECT_FALSE(gc.menuUI->activeSelf()) << "the celebration hides the menu";
  EXPECT_TRUE(gc.sparkleParticle->activeSelf());
  app.frames(70);
  EXPECT_TRUE(gc.menuUI->activeSelf()) << "a second later the menu is back";
}

}  // namespace
