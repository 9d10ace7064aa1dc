// The first run's cue: shown in play until the first reach, in the words of
// the control scheme, and never again once the player has reached.
#include "ui/grab_hint.h"

#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "tests/run/run_fixture.h"

namespace keys = core::keys;

namespace {

using test::RunGame;

bool cueShown(RunGame& game) {
  eng::Object* cue = game.world().find("GrabHint");
  return cue && cue->activeInHierarchy();
}

TEST(GrabHint, ShowsInTheSchemesWordsUntilTheFirstReachAndNeverAgain) {
  for (const bool hold : {false, true}) {
    RunGame game;
    game.play(hold);
    game.frames(1);
    EXPECT_TRUE(cueShown(game)) << hold;
    EXPECT_TRUE(game.showsText(hold ? ui::GrabHint::kHoldText : ui::GrabHint::kTapText)) << hold;
    EXPECT_FALSE(game.app().prefs().hasKey(keys::grabHintSeen.name));
    game.press();
    game.frames(1);
    game.release();
    game.frames(1);
    EXPECT_FALSE(cueShown(game)) << "the first reach ends it";
    EXPECT_EQ(keys::grabHintSeen.read(game.app().prefs()), 1);

    game.gc().GameoverToMenu();  // the next run, in a fresh game scene
    game.frames(10);
    game.app().click("DailyMissionsPanel/CloseButton");
    keys::rateUs.write(game.app().prefs(), 0);  // no prompt at this second run's start
    game.play(hold);
    game.frames(30);
    EXPECT_FALSE(cueShown(game)) << "never again";
  }
}

TEST(GrabHint, APlayerWhoEarnedBeforeTheCueExistedNeverSeesIt) {
  RunGame game("", [](eng::World& w) { keys::totalMoney.write(w.prefs(), 2500); });
  game.play();
  game.frames(30);
  EXPECT_FALSE(cueShown(game));
}

}  // namespace
