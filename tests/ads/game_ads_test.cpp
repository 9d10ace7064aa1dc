// Ads in the game, through the whole app: the revive and the doubled payout
// paid by rewarded videos, the shop's money video, the interstitial between a
// run and the menu, failed shows that must not leave the player stuck, and
// the ad screen taking every press while it shows.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "hazards/guillotine_controller.h"
#include "publisher/ads/is_interstitial.h"
#include "publisher/ads/is_rewarded_video.h"
#include "publisher/global_manager.h"
#include "run/cut_revive.h"
#include "run/round_steps.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/game_fixture.h"

using run::GameController;

namespace {

using adtest::framesFor;
using adtest::localAds;
using services::FullScreenAd;
using test::GameApp;

// Plays the whole app up to the points where it asks for an ad, ends that ad in the different ways
// it can end, and checks what the player is left with. PlayedRun takes the game from the menu to a
// cut and on to the game-over screen, askAndFinish presses the asking control and brings the video
// to its end, and the tests compare money, run state and screens. Looped cases build a fresh app
// each time. The service's switches have to be set before the press, and frames have to run after
// an ad ends, because the service delivers its notices between frames.
bool shown(const run::ObjectRef& o) { return o && o->activeInHierarchy(); }

// A run in play: the menu's play control pressed, the guillotine in view, the
// first rewarded video loaded, and some earnings on the run.
struct PlayedRun {
  // The 67 frames before the press give the first rewarded video time to load. The score is then
  // overwritten, so the earnings are exactly the given number whatever the opening frames did, and
  // the step and stack are noted last, as the state a revive has to bring back.
  explicit PlayedRun(GameApp& gameApp, int score = 1200) : game(gameApp), gc(gameApp.untilGameScene()) {
    game.frames(framesFor(1.1f));
    game.click("PlayButton");
    // Waits at most 301 frames, about five seconds, so a guillotine that stays hidden ends the
    // wait instead of hanging the test.
    for (int i = 0; i < framesFor(5) && gc.guillotine && gc.guillotine->hide; ++i) game.frames(1);
    gc.runState().score = score;
    step = gc.roundStep();
    stack = gc.roundSteps()->bills();
  }
  // The blade's cut, then the 1.5 s to the revive offer.
  void cut() {
    gc.Cut(0);
    // 133 frames, about 2.2 s: 1.5 s until the offer comes up, and the rest to outlast its tap
    // guard, during which a press on the offer would not count.
    game.frames(framesFor(2.2f));
    // A failed ASSERT leaves just this method, so the calling test still runs on after it.
    ASSERT_TRUE(shown(gc.cutRevive()->reviveOffer())) << "the revive offer is up and past its tap guard";
  }
  // Declines the revive once its decline control shows: the game-over screen.
  void toGameOver() {
    cut();
    // 127 more frames bring the total to 260 since the cut, about 4.3 s. The offer has then been
    // up for some 2.8 s, long enough for the decline control and still inside its 5 s timeout.
    game.frames(framesFor(2.1f));
    game.click("NoThanksButton");
    ASSERT_TRUE(shown(gc.cutRevive()->gameOverScreen()));
  }
  services::LocalAds& ads() { return localAds(game.world()); }
  int money() const { return gc.wallet().balance(); }

  GameApp& game;
  // Lives in the game scene, so a scene reload destroys it. A test that goes past a reload has to
  // watch it through an eng::Ref and look up the new controller afterwards.
  GameController& gc;
  int step = 0;
  // A copy of the references taken at the start of play, so that a revive can be checked for the
  // very same bills and not just as many.
  std::vector<run::ObjectRef> stack;
};

// The ways a request can end. Unavailable is answered without a video opening; Failed opens the
// video first and then breaks off by itself.
enum class Outcome { Watched, ClosedEarly, Unavailable, Failed };

const char* name(Outcome o) {
  switch (o) {
    case Outcome::Watched:
      return "watched";
    case Outcome::ClosedEarly:
      return "closed early";
    case Outcome::Unavailable:
      return "no video";
    case Outcome::Failed:
      return "failed after it started";
  }
  // Reached just for a value outside the enumerators; without it such a value would run off the
  // end of the function.
  return "";
}

// Presses the control that asks for a video and lets the video take its course.
void askAndFinish(PlayedRun& run, const std::string& control, Outcome outcome) {
  auto& ads = run.ads();
  if (outcome == Outcome::Unavailable) ads.setRewardedAvailable(false);
  // A one-shot switch, set before the press because the show that follows uses it up.
  if (outcome == Outcome::Failed) ads.failNextShow();
  run.game.click(control);
  // With no video the press itself brings the answer, so there is nothing on screen to check or to
  // end.
  if (outcome == Outcome::Unavailable) return;
  // Holds for Failed as well, since a show that is going to fail still opens first.
  EXPECT_EQ(ads.shownAd(), FullScreenAd::RewardedVideo) << name(outcome);
  EXPECT_TRUE(run.game.world().find("AdsCanvas/AdRewardedVideo")) << "the video is on screen";
  if (outcome == Outcome::Watched) ads.watchToEnd();
  if (outcome == Outcome::ClosedEarly) ads.closeShown();
  // Lets the closing notices go out. Failed needs no call above: its failure arrives by itself
  // within these frames.
  run.game.frames(2);
  EXPECT_FALSE(ads.shownAd()) << name(outcome);
}

TEST(AdsGame, ReviveByVideo) {
  struct Case {
    Outcome outcome;
    bool revived;
  } cases[] = {{Outcome::Watched, true},
               {Outcome::ClosedEarly, false},
               {Outcome::Unavailable, false},
               {Outcome::Failed, false}};
  for (const Case& c : cases) {
    GameApp game;
    PlayedRun run(game);
    GameController& gc = run.gc;
    // An empty stack would make the bill-by-bill comparison below pass without checking anything.
    ASSERT_FALSE(run.stack.empty());
    run.cut();
    // Done by hand because the video has to stay up for 361 frames, a little over the offer's 5 s,
    // while askAndFinish would end it at once.
    if (c.outcome == Outcome::Watched) {
      // The offer's 5 s timeout is off once accepted: it waits for the video.
      game.click("ReviveButton");
      EXPECT_FALSE(gc.cutRevive()->reviveButton()->interactable());
      game.frames(framesFor(6));
      EXPECT_FALSE(shown(gc.cutRevive()->gameOverScreen())) << "no game over while the video plays";
      EXPECT_TRUE(shown(gc.cutRevive()->reviveOffer()));
      localAds(game.world()).watchToEnd();
      game.frames(2);
    } else {
      askAndFinish(run, "ReviveButton", c.outcome);
    }
    EXPECT_EQ(gc.runState().isPlaying, c.revived) << name(c.outcome);
    EXPECT_EQ(gc.runState().isDead, !c.revived) << name(c.outcome);
    EXPECT_FALSE(shown(gc.cutRevive()->reviveOffer())) << name(c.outcome);
    EXPECT_EQ(shown(gc.cutRevive()->gameOverScreen()), !c.revived) << name(c.outcome);
    if (!c.revived) continue;
    // The same step goes on with the same stack and the same earnings.
    EXPECT_TRUE(gc.runState().reviveUsed);
    EXPECT_EQ(gc.roundStep(), run.step);
    EXPECT_EQ(gc.score(), 1200);
    // Must stop the test on a mismatch, as the loop below indexes both lists by the same number.
    ASSERT_EQ(gc.roundSteps()->bills().size(), run.stack.size());
    for (std::size_t i = 0; i < run.stack.size(); ++i) {
      ASSERT_TRUE(gc.roundSteps()->bills()[i] == run.stack[i]) << "bill " << i;
      auto* body = gc.roundSteps()->bills()[i]->getComponent<eng::Rigidbody>();
      if (body) {
        // A kinematic body is not moved by forces, so the bill stays where the revive put it.
        // Bills without a body have nothing to check.
        EXPECT_TRUE(body->isKinematic()) << "bill " << i << " is back on the stack";
      }
    }
  }
}

TEST(AdsGame, NoVideoAnswersTheReviveInsideTheRequest) {
  GameApp game;
  PlayedRun run(game);
  run.ads().setRewardedAvailable(false);
  run.cut();
  eng::ui::Button* revive = eng::ui::findButton(game.world(), "ReviveButton");
  ASSERT_NE(revive, nullptr);
  // The click alone, no frame after it: the answer came inside Show().
  ASSERT_TRUE(game.world().module<eng::ui::EventSystem>().click(*revive));
  EXPECT_TRUE(shown(run.gc.cutRevive()->gameOverScreen()));
  EXPECT_FALSE(shown(run.gc.cutRevive()->reviveOffer()));
}

TEST(AdsGame, DoubledPayoutByVideo) {
  struct Case {
    Outcome outcome;
    int paid;
  } cases[] = {{Outcome::Watched, 2400},
               {Outcome::ClosedEarly, 1200},
               {Outcome::Unavailable, 1200},
               {Outcome::Failed, 1200}};
  for (const Case& c : cases) {
    GameApp game;
    PlayedRun run(game);
    run.toGameOver();
    // Read once the game-over screen is up, so the difference holds just what the request pays:
    // 1200 earned gives 2400 after a watched video and the plain 1200 otherwise.
    const int before = run.money();
    askAndFinish(run, "claimDouble", c.outcome);
    EXPECT_FALSE(run.gc.cutRevive()->collectButton()->interactable()) << name(c.outcome);
    EXPECT_FALSE(run.gc.cutRevive()->doubleButton()->interactable()) << name(c.outcome);
    EXPECT_EQ(run.money() - before, c.paid) << name(c.outcome);
    // Paid once: nothing more comes of the same request.
    game.frames(framesFor(1));
    EXPECT_EQ(run.money() - before, c.paid) << name(c.outcome);
  }
}

TEST(AdsGame, ShopMoneyVideo) {
  struct Case {
    Outcome outcome;
    int paid;
  } cases[] = {{Outcome::Watched, 5000}, {Outcome::ClosedEarly, 0}, {Outcome::Unavailable, 0}};
  for (const Case& c : cases) {
    GameApp game;
    GameController& gc = game.untilGameScene();
    game.frames(framesFor(1.1f));
    gc.MenuToShop();
    game.frames(1);
    auto& ads = localAds(game.world());
    const int before = gc.wallet().balance();
    if (c.outcome == Outcome::Unavailable) ads.setRewardedAvailable(false);
    gc.AcceptGetMoney();
    // The video opens at the end of a frame, so one has to pass before it can be watched or
    // closed.
    game.frames(1);
    if (c.outcome == Outcome::Watched) ads.watchToEnd();
    if (c.outcome == Outcome::ClosedEarly) ads.closeShown();
    game.frames(2);
    EXPECT_EQ(gc.wallet().balance() - before, c.paid) << name(c.outcome);
    EXPECT_TRUE(gc.inShop()) << "the shop stays open";
  }
}

TEST(AdsGame, InterstitialBetweenTheRunAndTheMenu) {
  enum class Service { Fills, NoFill, FailsToShow };
  struct Case {
    const char* name;
    const char* interTimer;
    Service service;
    bool adShown;
  } cases[] = {
      {"interval passed", "0", Service::Fills, true},
      {"within the default interval", nullptr, Service::Fills, false},
      {"no interstitial ready", "0", Service::NoFill, false},
      {"show fails after it started", "0", Service::FailsToShow, true},
  };
  for (const Case& c : cases) {
    GameApp game("", [&](eng::World& w) {
      // An interval of "0" allows an interstitial straight away; null leaves the default, which
      // this short run does not reach. The cast to a reference throws if the analytics service is
      // of another type.
      if (c.interTimer)
        dynamic_cast<services::LocalAnalytics&>(*platform::services(w).analytics)
            .setRemoteValue("inter_timer", c.interTimer);
      if (c.service == Service::NoFill) localAds(w).setInterstitialFill(false);
    });
    PlayedRun run(game);
    run.toGameOver();
    auto& ads = run.ads();
    // The failing show still opens for a frame, which is why this case expects the ad to be seen:
    // the loop below looks after each frame.
    if (c.service == Service::FailsToShow) ads.failNextShow();
    // Turns false when the old scene's controller is destroyed, which is how the test notices the
    // reload. Neither run.gc nor what it leads to may be used after that.
    eng::Ref<GameController> first = &run.gc;
    game.click("CollectButton");
    bool sawAd = false;
    for (int i = 0; i < framesFor(3) && first && !sawAd; ++i) {
      game.frames(1);
      sawAd = ads.shownAd() == FullScreenAd::Interstitial;
    }
    EXPECT_EQ(sawAd, c.adShown) << c.name;
    // The failing show ends by itself, so just the filled one is held open, for 121 frames, and
    // then closed.
    if (sawAd && c.service == Service::Fills) {
      game.frames(framesFor(2));
      EXPECT_TRUE(first) << c.name << ": the menu waits for the ad";
      ads.closeShown();
    }
    for (int i = 0; i < framesFor(3) && first; ++i) game.frames(1);
    EXPECT_FALSE(first) << c.name << ": the scene was reloaded";
    game.frames(2);
    GameController* fresh = run::findGameController(game.world());
    ASSERT_NE(fresh, nullptr) << c.name;
    EXPECT_TRUE(game.world().find("DailyMissionsPanel")) << c.name << ": the menu opens on the missions";
    EXPECT_FALSE(ads.shownAd()) << c.name;
  }
}

TEST(AdsGame, TheAdScreenTakesEveryPress) {
  GameApp game;
  PlayedRun run(game, 0);
  GameController& gc = run.gc;
  eng::World& w = game.world();
  auto frames = [&](int n) { game.frames(n); };
  const eng::Vec2 middle{540, 700};
  // Taps where no control is, once the step's guillotine is in view.
  auto inView = [&] {
    for (int i = 0; i < framesFor(5) && gc.guillotine->hide; ++i) game.frames(1);
    EXPECT_FALSE(gc.guillotine->hide) << "the step is in play";
  };
  // The score is read after the wait for the guillotine, so a rise can come just from the tap and
  // the 20 frames behind it. The wait also rules out a hidden guillotine as the reason for no
  // rise.
  auto collectsAfterTap = [&] {
    inView();
    const int score = gc.score();
    adtest::tapAt(w, middle, frames);
    game.frames(20);
    return gc.score() > score;
  };
  auto collectsAfterReturn = [&] {
    inView();
    const int score = gc.score();
    w.module<eng::Input>().keyDown(eng::Key::Return);
    game.frames(20);
    return gc.score() > score;
  };
  ASSERT_TRUE(gc.runState().isPlaying);
  // Proves that this point and timing do collect without an ad; otherwise the failed taps below
  // would show nothing.
  ASSERT_TRUE(collectsAfterTap()) << "a tap in play grabs a bill";

  // A video over the play screen, as any request would show it.
  gc.currentRewardedAdsRequest = GameController::RewardedAdsRequest::NEW_MISSION;
  publisher::GlobalManager::GetInstance(gc.world())->isRewardedVideo->Show();
  game.frames(1);
  ASSERT_EQ(run.ads().shownAd(), FullScreenAd::RewardedVideo);
  auto& events = w.module<eng::ui::EventSystem>();
  eng::Object* adCanvas = w.find("AdsCanvas");
  ASSERT_NE(adCanvas, nullptr);
  EXPECT_FALSE(collectsAfterTap()) << "the press went to the ad";
  ASSERT_NE(events.selected(), nullptr);
  // The selection sits inside the ad canvas, so Return goes to the ad's controls and not to the
  // game.
  EXPECT_TRUE(events.selected()->object().isChildOf(*adCanvas));
  EXPECT_FALSE(collectsAfterReturn()) << "the Return key does not reach the game either";
  const int score = gc.score();

  eng::ui::Button* close = eng::ui::findButton(w, "AdRewardedVideo/CloseButton");
  ASSERT_NE(close, nullptr);
  adtest::tapAt(w, adtest::centreOf(close->object()), frames);
  EXPECT_FALSE(run.ads().shownAd());
  // The tap that closes the ad must not also land on the game behind it.
  EXPECT_EQ(gc.score(), score) << "closing the ad grabbed nothing";
  EXPECT_FALSE(events.hasSelection()) << "the game is free again";
  EXPECT_TRUE(collectsAfterTap()) << "and takes presses again";
  EXPECT_TRUE(collectsAfterReturn());
}

TEST(AdsGame, AdScreensStayAcrossSceneLoads) {
  GameApp game;
  GameController& gc = game.untilGameScene();
  game.frames(framesFor(1.1f));
  eng::Object* canvas = game.world().find("AdsCanvas");
  ASSERT_NE(canvas, nullptr) << "the banner built the ad canvas";
  EXPECT_TRUE(localAds(game.world()).bannerShown());
  // A reference to this very object: finding a canvas by name after the reload would also succeed
  // for one that had been rebuilt.
  eng::Ref<eng::Object> before = canvas->ref();
  gc.Restart();
  game.frames(3);
  EXPECT_TRUE(before) << "the ad canvas survived the reload";
  EXPECT_TRUE(game.world().find("AdsCanvas/SafeArea/AdBanner")) << "and the banner with it";
}

}  // namespace
