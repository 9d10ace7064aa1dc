// Start-up, saved state and the controller's screen flow, through the whole app.
#include <gtest/gtest.h>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "daily/daily_missions.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "hazards/blade_controller.h"
#include "progression/progress_controller.h"
#include "publisher/global_manager.h"
#include "run/money_display.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/rate_us_prompt.h"
#include "ui/total_money_container_controller.h"

namespace keys = core::keys;
using core::gameSession;
using core::offered;
using hazards::HandUnderBlades;
using publisher::GlobalManager;
using run::GameController;
using ui::RateUsPrompt;

namespace {

using test::GameApp;

TEST(StartUp, FirstLaunchSetsUpOnceAndLaunchesAreCounted) {
  // The directory outlives both apps, so the second launch finds what the first one saved. The
  // inner scope ends the first app before the second opens the same data.
  test::TempDir dir;
  {
    GameApp game(dir.path());
    auto& gc = game.untilGameScene();
    auto& p = game.prefs();
    EXPECT_EQ(keys::launchCount.read(p), 1);
    EXPECT_EQ(keys::firstLaunch.read(p), 0);
    EXPECT_EQ(keys::newShop.read(p), 1);
    // Arms 0 to 3 are owned from the start; for arm 4 there is not even a key.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.getInt("Arms_" + std::to_string(i)), 1);
    EXPECT_FALSE(p.hasKey("Arms_4"));
    EXPECT_EQ(keys::round.read(p), 1);
    auto events = game.events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "design:GameLaunchCount:1");
    auto* gm = GlobalManager::GetInstance(game.world());
    // The two test variants are drawn at start-up, so the expected event text is built from what
    // this manager holds rather than from fixed words.
    EXPECT_EQ(events[1], std::string("design:ABTest:Gameplay:") + (gm->isHoldToGrab ? "Hold" : "Tap"));
    EXPECT_EQ(events[2], std::string("design:ABTest:ScreenShake:") + (gm->isScreenShake ? "True" : "False"));
    EXPECT_EQ(gc.wallet().balance(), 0);
    EXPECT_FALSE(p.hasKey(keys::isHoldToGrab)) << "the drawn default is not stored";
  }
  GameApp again(dir.path());
  again.untilGameScene();
  EXPECT_EQ(keys::launchCount.read(again.prefs()), 2);
  EXPECT_EQ(again.events()[0], "design:GameLaunchCount:2");
}

TEST(StartUp, SquareRateFromTheRemoteValue) {
  struct Case {
    const char* remote;
    // The text must be a whole integer that fits an int. "12x" has a tail and "99999999999" is too
    // large, so both fall back to 5 like a missing value, while "0" is a valid number and must not
    // be taken for missing.
    int expected;
  } cases[] = {{"3", 3}, {"abc", 5}, {nullptr, 5}, {"12x", 5}, {"0", 0}, {"99999999999", 5}};
  for (auto& c : cases) {
    // The remote value is set through the hook passed to the app, before start-up is run to the
    // game scene. For the null case nothing is set.
    GameApp game("", [&](eng::World& w) {
      if (c.remote)
        dynamic_cast<services::LocalAnalytics&>(*platform::services(w).analytics)
            .setRemoteValue("square_rate", c.remote);
    });
    game.untilGameScene();
    EXPECT_EQ(GlobalManager::GetInstance(game.world())->squareRate, c.expected)
        << (c.remote ? c.remote : "none");
  }
}

TEST(StartUp, SceneReloadKeepsTheGlobalManagerSettingsAndMoney) {
  GameApp game;
  auto& gc = game.untilGameScene();
  GlobalManager* gm = GlobalManager::GetInstance(game.world());
  gm->isBlood = false;  // a live setting, as the settings screen changes it
  gc.wallet().setBalance(1234);
  // Taken before the reload: a scene reload is not a launch, so the stored count must be the same
  // afterwards.
  int launches = keys::launchCount.read(game.prefs());
  // The Ref turns false when its controller is destroyed, which a plain pointer could not show.
  // After the reload gc must not be used any more; the test goes on with fresh.
  eng::Ref<GameController> old = &gc;
  gc.Restart();
  game.frames(2);
  GameController& fresh = game.gc();
  EXPECT_FALSE(old) << "the reload made a fresh controller";
  EXPECT_EQ(GlobalManager::GetInstance(game.world()), gm) << "the duplicate destroyed itself";
  EXPECT_FALSE(gm->isBlood);
  EXPECT_EQ(fresh.wallet().balance(), 1234);
  EXPECT_EQ(keys::currentMoney.read(game.prefs()), 1234);
  EXPECT_EQ(keys::launchCount.read(game.prefs()), launches);
  // Counting the components shows that the reloaded scene's own manager is really gone, not just
  // passed over by GetInstance.
  std::vector<GlobalManager*> managers;
  game.world().findComponents(managers);
  EXPECT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0]->object().name(), "GlobalManagerLocked");
}

// A reload is a new run: the session's run state starts afresh and the new controller is the one
// the other folders reach.
TEST(StartUp, SceneReloadStartsAFreshRunWithTheNewController) {
  GameApp game;
  auto& gc = game.untilGameScene();
  // Values a new run never starts with, so state carried over the reload would show in the checks
  // below.
  gc.runState().score = 500;
  gc.runState().roundStep = 6;
  gc.runState().reviveUsed = true;
  gc.Restart();
  game.frames(2);
  GameController& fresh = game.gc();
  EXPECT_EQ(fresh.score(), 0);
  EXPECT_EQ(fresh.roundStep(), 1);
  EXPECT_FALSE(fresh.runState().reviveUsed);
  // The controller offers itself under several interfaces. The cast gives the address of that base
  // within the object, which is what the offer must point to.
  EXPECT_EQ(offered<HandUnderBlades>(game.world()), static_cast<HandUnderBlades*>(&fresh));
  EXPECT_EQ(offered<daily::MenuHooks>(game.world()), static_cast<daily::MenuHooks*>(&fresh));
  game.world().destroy(fresh.object());
  game.frames(1);
  EXPECT_EQ(offered<HandUnderBlades>(game.world()), nullptr)
      << "a destroyed controller's offers are not handed out";
  EXPECT_EQ(offered<ui::ShopArmFit>(game.world()), nullptr);
}

// What one app leaves in its session (a run count, a boss pattern half handed out, a level) is
// not what the next app starts from: each app is a new launch of the game.
TEST(StartUp, EachAppStartsFromAFreshSession) {
  {
    // The first app leaves this scope before the next one starts, so anything that survived would
    // have to live outside the app's own session.
    GameApp first;
    core::GameSession& s = gameSession(first.world());
    s.showSquareCrossPromo = 3;
    s.sharedBoss = {{30, -30}, {-30, 30}};
    s.selectedPeriod = 4;
    s.lockEditingPeriod = 1;
    s.level = 77;
  }
  GameApp game;
  const core::GameSession& s = gameSession(game.world());
  // A fresh session counts from 1, not 0; the rate-us test below relies on this to reach 3 with
  // its second reset.
  EXPECT_EQ(s.showSquareCrossPromo, 1);
  EXPECT_TRUE(s.sharedBoss.empty());
  EXPECT_EQ(s.selectedPeriod, 0);
  EXPECT_EQ(s.lockEditingPeriod, 0);
  EXPECT_EQ(s.level, 1);
}

TEST(ScreenFlow, SideScreensMoveTheCameraAndComeBack) {
  GameApp game;
  auto& gc = game.untilGameScene();
  // Reads the camera anew at each call, so the same lambda serves before and after every click.
  auto camPos = [&] { return gc.mainCam->object().position(); };
  EXPECT_EQ(camPos(), gc.defaultCameraPosition);
  game.click("ShopButton");
  EXPECT_EQ(camPos(), gc.ShopCameraPosition);
  EXPECT_TRUE(gc.shopUI->activeSelf());
  EXPECT_TRUE(gc.topMoneyCanvas->enabled());
  // The first launch stores 1 here; opening the shop clears it.
  EXPECT_EQ(keys::newShop.read(game.prefs()), 0);
  game.click("ShopUI/BackButton");
  EXPECT_EQ(camPos(), gc.defaultCameraPosition);
  EXPECT_FALSE(gc.shopUI->activeSelf());
  EXPECT_TRUE(gc.menuUI->activeSelf());
  game.click("TrophiesButton");
  EXPECT_EQ(camPos(), gc.TrophiesCameraPosition);
  // The spot the collected money goes to is moved for this screen too, not only the camera.
  EXPECT_EQ(gc.moneyDisplay()->collectedSpot()->position(), (eng::Vec3{-20, 8.9f, 6.5f}));
  game.click("TrophiesUI/BackButton");
  game.click("SettingsButton");
  EXPECT_TRUE(gc.settingsUI->activeSelf());
  EXPECT_FALSE(gc.topMoneyCanvas->enabled()) << "settings leave the top money canvas disabled";
  EXPECT_FALSE(gc.menuUI->activeSelf());
  game.click("SettingsUI/BackButton");
  EXPECT_TRUE(gc.menuUI->activeSelf());
}

TEST(ScreenFlow, MoneyPileRebuiltOnlyWhenTheBalanceChanged) {
  GameApp game;
  auto& gc = game.untilGameScene();
  // Start-up may already have built the pile, so the checks count from here instead of from 0.
  int builds = gc.totalMoneyContainer->rebuildCount;
  game.click("ShopButton");
  game.click("ShopUI/BackButton");
  EXPECT_EQ(gc.totalMoneyContainer->rebuildCount, builds);
  game.click("ShopButton");
  gc.wallet().setBalance(gc.wallet().balance() + 500);  // a purchase or a reward
  game.click("ShopUI/BackButton");
  // One rebuild for the one change. The balance of a first launch is 0, so the pile now stands for
  // exactly 500.
  EXPECT_EQ(gc.totalMoneyContainer->rebuildCount, builds + 1);
  EXPECT_EQ(gc.totalMoneyContainer->lastTotal, 500);
}

TEST(ScreenFlow, PlayStartsARunAndGameOverReloadOpensTheMissionsPanelOnce) {
  GameApp game;
  auto& gc = game.untilGameScene();
  game.click("PlayButton");
  EXPECT_TRUE(gc.runState().isPlaying);
  EXPECT_TRUE(gc.gameUI->activeSelf());
  EXPECT_FALSE(gc.menuUI->activeSelf());
  EXPECT_EQ(gc.roundStep(), 1);
  // This reloads the scene and destroys the controller, so gc is stale from here on and the new
  // one is fetched below.
  gc.GameoverToMenu();
  game.frames(2);
  auto& fresh = game.gc();
  EXPECT_EQ(fresh._dailyMissions->panelShownCount(), 1);
  // The flag carries the game over across the reload and is cleared once used. That is why the
  // later return to the menu leaves the panel count at 1.
  EXPECT_FALSE(GlobalManager::GetInstance(game.world())->resetFromGameOver);
  fresh.ReturnToMain();
  EXPECT_EQ(fresh._dailyMissions->panelShownCount(), 1);
}

TEST(ScreenFlow, RateUsPromptAtTheSecondRunWhileStillAllowed) {
  struct Case {
    int rateUs;
    bool shows;
  } cases[] = {{1, true}, {0, false}, {2, false}};
  for (auto& c : cases) {
    GameApp game;
    auto& gc = game.untilGameScene();
    // Overwrites the stored value before the first reset, so the prompt's decision sees it. Only 1
    // allows the prompt; 0 and 2 both keep it away.
    game.prefs().setInt("RateUs", c.rateUs);
    gc.ResetRounds();
    EXPECT_EQ(gc.getComponent<RateUsPrompt>(), nullptr) << "the first run never asks";
    gc.ResetRounds();
    // The counter starts at 1 and each reset adds one: 2 after the first, 3 after the second, and
    // the prompt belongs to 3 alone.
    EXPECT_EQ(gameSession(game.world()).showSquareCrossPromo, 3);
    auto* prompt = gc.getComponent<RateUsPrompt>();
    EXPECT_EQ(prompt != nullptr, c.shows) << c.rateUs;
    if (prompt) {
      EXPECT_EQ(prompt->shownCount(), 1);
    }
    gc.ResetRounds();
    // A second prompt would be another component on the same object, so they are counted. At most
    // one also holds for the cases where none was shown.
    std::vector<RateUsPrompt*> prompts;
    gc.object().getComponents(prompts);
    EXPECT_LE(prompts.size(), 1u) << "past 3 the counter asks no more";
  }
}

TEST(ScreenFlow, MoneyTextsUseTheCurrencyFormat) {
  struct Case {
    // The minus sign goes before the dollar sign, so -5200 reads -$5,200.
    long long amount;
    const char* text;
  } cases[] = {{0, "$0"}, {999, "$999"}, {1234, "$1,234"}, {1000000, "$1,000,000"}, {-5200, "-$5,200"}};
  for (auto& c : cases) EXPECT_EQ(core::formatMoney(c.amount), c.text);
}

}  // namespace
