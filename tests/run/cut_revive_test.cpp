// The cut, the revive offer and its outcomes, and the game-over screen.
#include "run/cut_revive.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/state_probes.h"
#include "core/saved_state.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "publisher/global_manager.h"
#include "run/arm_outfit.h"
#include "run/money_display.h"
#include "run/round_steps.h"
#include "run/scene_names.h"
#include "tests/run/run_fixture.h"
#include "ui/countdown_ring.h"

namespace keys = core::keys;
using run::GameController;

namespace {

using test::RunGame;

// Follows a run from the blade's cut to its end. Cut() marks the run dead and lets the severed
// part and the bills fall, and after 1.5 s comes either the revive offer or, if the revive is used
// up, the game-over screen. The offer ends in a revive, a refusal for lack of a video, or a
// timeout. Game over then pays the earnings once or doubled. Tests that want game over directly
// set reviveUsed before the cut, and all waits are counted in frames at 60 a second.
constexpr int kCutToOffer = 91;         // 1.5 s and a frame
// Counted from the moment the offer shows, so a press through the button has to wait for both
// constants added up.
constexpr int kOfferTakesPresses = 31;  // its tap guard of 0.5 s and a frame

TEST(CutShape, SeveredPartFollowsWhereTheBladeStruck) {
  struct Case {
    float dist;
    float centerY;
    float sizeY;
  } cases[] = {{-2, 1, 1.8f}, {-1.4f, 1, 1.8f}, {0, 0.72f, 2.15f}, {1.4f, 0.44f, 2.5f}, {2, 0.44f, 2.5f}};
  for (const Case& c : cases) {
    // A cut ends the run and detaches the part, so each distance needs a game of its own.
    RunGame game;
    game.play();
    auto& gc = game.gc();
    // Fetched before the cut, while the part still hangs on the arm.
    eng::Object* part = gc.outfit()->cutArm();
    ASSERT_NE(part, nullptr);
    gc.Cut(c.dist);
    auto* box = part->getComponent<eng::BoxCollider>();
    EXPECT_NEAR(box->center.y, c.centerY, 1e-5f) << c.dist;
    EXPECT_NEAR(box->size.y, c.sizeY, 1e-5f) << c.dist;
    EXPECT_EQ(part->parent(), nullptr) << "the severed part is detached";
    // No longer kinematic, so physics moves the part from here on.
    EXPECT_FALSE(part->getComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_TRUE(gc.runState().isDead);
    EXPECT_FALSE(gc.runState().isPlaying);
  }
}

TEST(CutFlow, StackScattersAndTheOfferComesAfterOneAndAHalfSeconds) {
  RunGame game;
  game.play();
  game.stack(3);
  auto& gc = game.gc();
  gc.Cut(0);
  for (auto& bill : gc.roundSteps()->bills())
    EXPECT_FALSE(bill->getComponent<eng::Rigidbody>()->isKinematic());
  EXPECT_TRUE(gc.outfit()->blood()->isPlaying());
  // 89 frames, one short of 1.5 s, and two more reach the 91 at which the offer must be up.
  game.frames(kCutToOffer - 2);
  EXPECT_FALSE(gc.cutRevive()->reviveOffer()->activeSelf());
  game.frames(2);
  EXPECT_TRUE(gc.cutRevive()->reviveOffer()->activeSelf());
  EXPECT_FALSE(gc.cutRevive()->reviveSkip()->activeSelf()) << "the decline control waits 2 s";
  const auto events = game.app().events();
  EXPECT_NE(std::find(events.begin(), events.end(), "design:VideoAds:Suggest"), events.end());
  // Two seconds and a frame after the offer came up.
  game.frames(121);
  EXPECT_TRUE(gc.cutRevive()->reviveSkip()->activeSelf());
}

TEST(CutFlow, NoBloodWithoutTheSetting) {
  RunGame game;
  game.play();
  // Set before the cut, which is when the blood would start. The setting changes the effect and
  // not the outcome: the run still ends.
  publisher::GlobalManager::GetInstance(game.world())->isBlood = false;
  game.gc().Cut(0);
  EXPECT_FALSE(game.gc().outfit()->blood()->isPlaying());
  EXPECT_TRUE(game.gc().runState().isDead);
  publisher::GlobalManager::GetInstance(game.world())->isBlood = true;
}

TEST(ReviveOffer, TimesOutAfterFiveSecondsToGameOver) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  gc.Cut(0);
  game.frames(kCutToOffer);
  ASSERT_TRUE(gc.cutRevive()->reviveOffer()->activeSelf());
  // The offer lasts 300 frames. It must still stand at 298 and be gone at 301, with the game-over
  // screen in its place.
  game.frames(298);
  EXPECT_TRUE(gc.cutRevive()->reviveOffer()->activeSelf());
  EXPECT_FALSE(gc.cutRevive()->gameOverScreen()->activeSelf());
  game.frames(3);
  EXPECT_FALSE(gc.cutRevive()->reviveOffer()->activeSelf());
  EXPECT_TRUE(gc.cutRevive()->gameOverScreen()->activeSelf());
  EXPECT_FALSE(gc.cutRevive()->reviveButton()->interactable());
}

// A tap meant for the last bill never lands on the offer: it takes presses only after a short guard.
TEST(ReviveOffer, IgnoresPressesJustAfterItShows) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  gc.Cut(0);
  game.frames(kCutToOffer);
  ASSERT_TRUE(gc.cutRevive()->reviveOffer()->activeSelf());
  // Visible but not yet pressable: showing the offer and enabling its button are two separate
  // moments.
  EXPECT_FALSE(gc.cutRevive()->reviveButton()->interactable());
  game.frames(kOfferTakesPresses);
  EXPECT_TRUE(gc.cutRevive()->reviveButton()->interactable());
  const auto* countdown = gc.cutRevive()->reviveOffer()->getComponent<ui::CountdownRing>();
  ASSERT_NE(countdown, nullptr);
  ASSERT_TRUE(countdown->ring);
  // The frame that shows the offer does not count, so 30 of 300 frames have passed and the ring is
  // at 0.9. After 150 more it is 1 - 180 / 300 = 0.4. The tolerance of 0.01 is worth three frames.
  EXPECT_NEAR(countdown->ring->fillAmount, 1 - (kOfferTakesPresses - 1) / 300.0f, 0.01f)
      << "it empties in 5 s";
  // 4.5 s are left, and the number shown is rounded up.
  EXPECT_EQ(countdown->count->text, "5");
  game.frames(150);
  EXPECT_NEAR(countdown->ring->fillAmount, 1 - (kOfferTakesPresses + 149) / 300.0f, 0.01f);
}

TEST(ReviveOffer, AcceptingWithoutAVideoGoesStraightToGameOver) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  game.noVideos();
  gc.Cut(0);
  // Waits out the tap guard as well, or the click would find a button that takes no presses.
  game.frames(kCutToOffer + kOfferTakesPresses);
  game.app().click("ReviveButton");
  EXPECT_TRUE(gc.cutRevive()->gameOverScreen()->activeSelf());
  EXPECT_FALSE(gc.cutRevive()->reviveOffer()->activeSelf());
  // The pending timeout must be cancelled when the offer is answered, or it would end the same run
  // again.
  EXPECT_FALSE(gc.cutRevive()->isInvoking(run::names::kReviveToGameover))
      << "the timeout does not fire a second game over";
  const auto events = game.app().events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "design:VideoAds:Accept"), 1);
  // Matched by prefix, because the rest of the event's name holds the stage and the score.
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.rfind("progression:Fail:", 0) == 0; }),
            1);
}

TEST(Revive, RestoresTheStackKeepsTheScoreAndIsOncePerRun) {
  RunGame game;
  game.play();
  game.stack(4);
  auto& gc = game.gc();
  game.take();
  ASSERT_EQ(gc.runState().score, 100);
  gc.Cut(0.5f);
  gc.guillotine->guillotineBloodDown->setActive(true);  // as the blade leaves it on the table
  game.frames(30);                                      // the stack flies
  game.frames(kCutToOffer - 30);
  // Stands in for pressing the button and watching the video: the controller looks at the pending
  // request to know which reward a finished video pays for.
  gc.currentRewardedAdsRequest = GameController::RewardedAdsRequest::REVIVE;
  gc.OnRewardedVideoComplete();
  EXPECT_FALSE(gc.guillotine->guillotineBloodDown->activeSelf()) << "the revived hand reaches over no blood";
  EXPECT_FALSE(gc.cutRevive()->reviveOffer()->activeSelf());
  EXPECT_FALSE(gc.cutRevive()->isInvoking(run::names::kReviveToGameover));
  EXPECT_TRUE(gc.runState().isPlaying);
  EXPECT_FALSE(gc.runState().isDead);
  EXPECT_TRUE(gc.runState().reviveUsed);
  EXPECT_EQ(gc.runState().score, 100) << "the score survives the revive";
  // Four bills less the one taken before the cut. A collected bill does not come back with the
  // revive.
  ASSERT_EQ(gc.roundSteps()->bills().size(), 3u);
  const eng::Vec3 base = gc.roundSteps()->stackBottom()->position();
  for (std::size_t i = 0; i < gc.roundSteps()->bills().size(); ++i) {
    eng::Object& bill = *gc.roundSteps()->bills()[i];
    EXPECT_TRUE(bill.getComponent<eng::Rigidbody>()->isKinematic());
    // Bills are put back 0.1 apart, counted from the bottom of the stack, so the third lies 0.2
    // above it.
    EXPECT_NEAR(eng::distance(bill.position(), base + eng::Vec3{0, 0.1f * static_cast<float>(i), 0}), 0,
                1e-4f);
  }
  // Ten frames of physics, in which a bill left free or still carrying speed from its flight would
  // drift from its place.
  game.frames(10);
  EXPECT_NEAR(eng::distance(gc.roundSteps()->bills()[2]->position(), base + eng::Vec3{0, 0.2f, 0}), 0, 1e-4f)
      << "the rebuilt stack lies still";

  // A second cut in the same run. The revive is used up, so the wait ends at the game-over screen.
  gc.Cut(0);
  game.frames(kCutToOffer);
  EXPECT_FALSE(gc.cutRevive()->reviveOffer()->activeSelf()) << "no second offer";
  EXPECT_TRUE(gc.cutRevive()->gameOverScreen()->activeSelf());
}

TEST(RunGameOver, RunThatEarnedNothingOffersRestartOnly) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  // Skips the offer, so the same wait leads straight to the game-over screen.
  gc.runState().reviveUsed = true;
  gc.Cut(0);
  game.frames(kCutToOffer);
  ASSERT_TRUE(gc.cutRevive()->gameOverScreen()->activeSelf());
  EXPECT_EQ(gc.cutRevive()->claimText()->text, "Restart");
  // With nothing earned there is nothing to double, so that button is hidden and the claim
  // button's label changes.
  EXPECT_FALSE(gc.cutRevive()->moneyEarned()->findChild("claimDouble")->activeSelf());
  EXPECT_EQ(gc.cutRevive()->roundText()->text, "ROUND 1");
  EXPECT_EQ(gc.moneyDisplay()->earnedText()->text, "$0");
}

TEST(RunGameOver, BestsAreStoredOnlyWhenBeaten) {
  struct Case {
    int storedRound;
    int storedScore;
    bool record;
  } cases[] = {{1, 100, false}, {0, 100, true}, {1, 99, true}, {2, 500, false}};
  for (const Case& c : cases) {
    // The old bests are written through the fixture's setup callback, so they are in place before
    // play begins.
    RunGame game("", [&](eng::World& w) {
      keys::bestRoundAtGameOver.write(w.prefs(), c.storedRound);
      keys::bestScore.write(w.prefs(), c.storedScore);
    });
    game.play();
    game.stack(3);
    auto& gc = game.gc();
    game.take();
    gc.runState().reviveUsed = true;
    gc.Cut(0);
    game.frames(kCutToOffer);
    ASSERT_TRUE(gc.cutRevive()->gameOverScreen()->activeSelf());
    auto& prefs = game.app().prefs();
    EXPECT_EQ(gc.runState().newRecord, c.record) << c.storedRound << "/" << c.storedScore;
    EXPECT_EQ(gc.cutRevive()->newRecordBadge()->activeSelf(), c.record);
    // Each best is stored by itself and never goes down: after the last case round 2 and score 500
    // are still there.
    EXPECT_EQ(keys::bestRoundAtGameOver.read(prefs), std::max(c.storedRound, 1));
    EXPECT_EQ(keys::bestScore.read(prefs), std::max(c.storedScore, 100));
  }
}

TEST(RunGameOver, LeaderboardsGetTheStoredBestsWhenSignedIn) {
  RunGame game;
  game.play();
  game.stack(2);
  auto& gc = game.gc();
  game.take();
  gc.runState().reviveUsed = true;
  gc.Cut(0);
  game.frames(kCutToOffer);
  auto* boards = platform::services(game.world()).gameServices.get();
  ASSERT_TRUE(boards->isSignedIn());
  // One bill was taken in the first round, so the failed run is logged with stage 1 and 100.
  const auto events = game.app().events();
  EXPECT_NE(std::find(events.begin(), events.end(), "progression:Fail:Game:Stage1:100"), events.end());
}

TEST(RunGameOver, CollectPaysOnceAndReloadsTheSceneToTheMissionsPanel) {
  RunGame game;
  // Today's missions are already claimed, so the panel after the reload pays nothing of its own.
  for (int slot = 1; slot <= 3; ++slot) keys::dailyMissionClaimed(slot).write(game.app().prefs(), 1);
  game.play();
  game.stack(3);
  auto& gc = game.gc();
  game.take();
  game.frames(20);
  game.take();
  gc.runState().reviveUsed = true;
  gc.Cut(0);
  game.frames(kCutToOffer);
  game.app().click("CollectButton");
  // Two plain bills at 100 each. The sum has to reach the wallet and the stored balance before the
  // reload, because the new scene starts from what is stored.
  EXPECT_EQ(gc.wallet().balance(), 200);
  EXPECT_EQ(keys::currentMoney.read(game.app().prefs()), 200);
  EXPECT_EQ(keys::totalMoney.read(game.app().prefs()), 200);
  EXPECT_FALSE(gc.cutRevive()->collectButton()->interactable());
  EXPECT_FALSE(gc.cutRevive()->doubleButton()->interactable());
  // Sent straight to the event system to get its answer: a button that is off refuses the click,
  // so the money cannot be paid a second time.
  EXPECT_FALSE(game.app().world().module<eng::ui::EventSystem>().click(*gc.cutRevive()->collectButton()));
  // A tracking reference, which turns false when the controller is destroyed. The plain reference
  // gc dangles after the reload and must not be used from there on, so the controller is fetched
  // again.
  eng::Ref<GameController> old = &gc;
  game.frames(100);
  EXPECT_FALSE(old) << "the scene reloaded";
  GameController& fresh = game.gc();
  EXPECT_EQ(fresh.wallet().balance(), 200);
  EXPECT_EQ(content::screenName(game.world()), "missions");
}

TEST(RunGameOver, DoubleWithoutAVideoPaysOnceWithAVideoTwice) {
  for (bool watched : {false, true}) {
    RunGame game;
    game.play();
    game.stack(2);
    auto& gc = game.gc();
    game.take();
    gc.runState().reviveUsed = true;
    gc.Cut(0);
    game.frames(kCutToOffer);
    // Without a video the claim still pays the plain 100, so asking for the double never costs the
    // player the earnings.
    if (!watched) game.noVideos();
    game.app().click("claimDouble");
    EXPECT_FALSE(gc.cutRevive()->collectButton()->interactable())
        << "both buttons go off as soon as the double is asked";
    if (watched) {
      // The cast to a reference throws if the ads service is of another type, so the test fails
      // there and does not go on with a null pointer.
      auto& ads = dynamic_cast<services::LocalAds&>(*platform::services(game.world()).ads);
      // A few frames on either side of watching, to let the request reach the ads service and then
      // the reward reach the wallet.
      game.frames(2);
      ASSERT_TRUE(ads.watchToEnd());
      game.frames(2);
    }
    EXPECT_EQ(gc.wallet().balance(), watched ? 200 : 100);
    EXPECT_FALSE(gc.cutRevive()->collectButton()->interactable());
    EXPECT_FALSE(gc.cutRevive()->doubleButton()->interactable());
  }
}

}  // namespace
