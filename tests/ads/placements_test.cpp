// The ad placements on the global manager, in the whole app: the pacing of
// interstitials, the clock an earned reward restarts, and exactly one answer
// for every rewarded request and every interstitial step, failures included.
#include <gtest/gtest.h>

#include "core/game_session.h"
#include "publisher/ads/is_interstitial.h"
#include "publisher/ads/is_rewarded_video.h"
#include "publisher/global_manager.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/game_fixture.h"

using core::Action;
using core::gameSession;
using publisher::GlobalManager;
using publisher::IS_Interstitial;
using run::GameController;

namespace {

using adtest::framesFor;
using adtest::localAds;
using adtest::simulatedClock;
using test::GameApp;
// Holds the placements on the global manager to two rules in the whole app: a request gets one
// answer, and the interstitial clock in the game session, lastAdsTime, restarts just for an
// interstitial that closed or a reward that was earned. Time runs on two tracks, with frames
// driving loads and countdowns while jumps of the simulated clock get past the pacing interval.
// Tests bring the app to its menu, attach counters, jump the clock, show an ad, end it and read
// the counts. One test replaces the local service with a scripted one to send notices in orders of
// its own choosing.
constexpr std::int64_t kTick = platform::kTicksPerSecond;

// Reads the clock that lastAdsTime is compared with, so the two values can be set side by side.
std::int64_t now(eng::World& w) { return platform::services(w).clock->localTicks(); }

// Counts the answers of the placements.
struct Answers {
  int completed = 0, canceled = 0, closed = 0;
  // Adds its handlers next to those the game has registered, so the game still reacts as usual.
  // They hold this object's address, so it must not be moved or copied away while an answer can
  // still come.
  void attach(GlobalManager& gm) {
    gm.isRewardedVideo->onCompleted.add(Action::of(this, [this] { ++completed; }));
    gm.isRewardedVideo->onCanceled.add(Action::of(&canceled, [this] { ++canceled; }));
    gm.isInterstitial->onClosed.add(Action::of(&closed, [this] { ++closed; }));
  }
};

// The app up to its menu, with the rewarded video loaded. The controller's own
// answers are pointed at the request that changes least.
GameController& start(GameApp& game) {
  GameController& gc = game.untilGameScene();
  gc.currentRewardedAdsRequest = GameController::RewardedAdsRequest::NEW_MISSION;
  // 67 frames, enough for the start-up loads of the service to finish.
  game.frames(framesFor(1.1f));
  return gc;
}

void setRemote(eng::World& w, const char* key, const char* value) {
  // The cast to a reference throws if the app runs another analytics service, so a wrong setup
  // fails loudly.
  dynamic_cast<services::LocalAnalytics&>(*platform::services(w).analytics).setRemoteValue(key, value);
}

TEST(AdsPlacements, PacingCountsFromStartUp) {
  struct Case {
    const char* remote;  // "inter_timer", or null for none
    // The interval expected in seconds. Text that is not a number as a whole falls back to 30, so
    // "12x" does not count as 12.
    int interval;
  } cases[] = {{"0", 0}, {"abc", 30}, {nullptr, 30}, {"45", 45}, {"12x", 30}, {"", 30}};
  for (const Case& c : cases) {
    // The quotes keep an empty value apart from no value at all in the failure messages.
    const std::string name = c.remote ? std::string("\"") + c.remote + "\"" : "none";
    GameApp game("", [&](eng::World& w) {
      if (c.remote) setRemote(w, "inter_timer", c.remote);
    });
    game.untilGameScene();
    eng::World& w = game.world();
    const std::int64_t startUp = app::AppConfig{}.clockStartUtcTicks;
    EXPECT_EQ(gameSession(game.world()).lastAdsTime, startUp) << name << ": the clock starts with the app";
    EXPECT_EQ(IS_Interstitial::intervalSeconds(w), c.interval) << name;
    EXPECT_EQ(IS_Interstitial::CanShowAds(w), c.interval == 0) << name << ": right after start-up";
    auto& clock = simulatedClock(w);
    // An interval of zero has no moment that is too early, so there is nothing to test below it.
    if (c.interval > 0) {
      // For an interval of 30 this is 30 * kTick - 1 ticks after start-up; the check after it adds
      // the missing tick, which pins the limit as inclusive.
      clock.setNow(startUp + c.interval * kTick - 1);
      EXPECT_FALSE(IS_Interstitial::CanShowAds(w)) << name << ": a tick short of the interval";
    }
    clock.setNow(startUp + c.interval * kTick);
    EXPECT_TRUE(IS_Interstitial::CanShowAds(w)) << name << ": the interval itself is enough";
  }
}

TEST(AdsPlacements, InterstitialClosesItsStepOnlyWhenTheAdCloses) {
  GameApp game;
  start(game);
  eng::World& w = game.world();
  auto& ads = localAds(w);
  GlobalManager& gm = *GlobalManager::GetInstance(game.world());
  Answers answers;
  answers.attach(gm);
  ASSERT_TRUE(ads.isInterstitialReady()) << "the placement loaded one at start-up";
  // 40 s is past the default interval of 30, so pacing cannot be what holds the ad back.
  simulatedClock(w).jump(40);
  ASSERT_TRUE(IS_Interstitial::CanShowAds(w));

  gm.isInterstitial->Show();
  EXPECT_EQ(answers.closed, 0) << "not inside Show while an ad is to be seen";
  game.frames(1);
  EXPECT_EQ(ads.shownAd(), services::FullScreenAd::Interstitial);
  // Starts at one to count the frame already run above. The limit of 601 frames ends the wait if
  // no close comes.
  int frames = 1;
  while (answers.closed == 0 && frames < framesFor(10)) {
    game.frames(1);
    ++frames;
  }
  EXPECT_EQ(answers.closed, 1);
  // At least 300 frames: without this check, a close sent as soon as the ad opened would pass as
  // well.
  EXPECT_GE(frames, 5 * 60) << "the ad runs its five seconds";
  EXPECT_EQ(gameSession(game.world()).lastAdsTime, now(w)) << "the clock restarts at the close";
  EXPECT_FALSE(IS_Interstitial::CanShowAds(w));

  // Another run ending 20 s later shows no ad; 30 s after the close it may.
  simulatedClock(w).setNow(gameSession(game.world()).lastAdsTime + 20 * kTick);
  EXPECT_FALSE(IS_Interstitial::CanShowAds(w));
  simulatedClock(w).setNow(gameSession(game.world()).lastAdsTime + 30 * kTick);
  EXPECT_TRUE(IS_Interstitial::CanShowAds(w));
  game.frames(framesFor(1.1f));
  EXPECT_TRUE(ads.isInterstitialReady()) << "the close asked for the next interstitial";
}

TEST(AdsPlacements, NoInterstitialReadyEndsTheStepAtOnce) {
  // Set in the setup callback, because the load made at start-up must already find no fill.
  GameApp game("", [](eng::World& w) { localAds(w).setInterstitialFill(false); });
  start(game);
  eng::World& w = game.world();
  auto& ads = localAds(w);
  // Counts in the service's own list of delivered notices, which also covers start-up, before this
  // test attached anything.
  auto failedLoads = [&] {
    return std::count(ads.delivered().begin(), ads.delivered().end(), "interstitial.loadFailed 509");
  };
  ASSERT_EQ(failedLoads(), 1) << "the start-up load found no fill";
  Answers answers;
  answers.attach(*GlobalManager::GetInstance(game.world()));
  // Moves past the interval, so the missing ad and not the pacing is the reason that nothing is
  // shown.
  simulatedClock(w).jump(40);
  const std::int64_t before = gameSession(game.world()).lastAdsTime;
  GlobalManager::GetInstance(game.world())->isInterstitial->Show();
  // The caller waits for this answer before it goes on, so with no ad to wait for it has to come
  // within the call.
  EXPECT_EQ(answers.closed, 1) << "inside Show";
  EXPECT_EQ(gameSession(game.world()).lastAdsTime, before);
  // 121 frames would be time enough for a further load to run and fail, so an unchanged count
  // shows that none was asked for.
  game.frames(framesFor(2));
  EXPECT_EQ(answers.closed, 1);
  EXPECT_EQ(failedLoads(), 1) << "no new load is asked for";
}

TEST(AdsPlacements, EveryRewardedRequestGetsOneAnswer) {
  enum class How { Watch, CloseEarly, NoneAvailable, FailAfterStart };
  struct Case {
    const char* name;
    How how;
    bool completed;
    // With no video there will be no notice to wait for, so the answer has to come before Show()
    // returns; the other cases must still be open at that point.
    bool answeredInsideShow;
  } cases[] = {
      {"watched", How::Watch, true, false},
      {"closed early", How::CloseEarly, false, false},
      {"none available", How::NoneAvailable, false, true},
      {"failed after it started", How::FailAfterStart, false, false},
  };
  for (const Case& c : cases) {
    GameApp game;
    start(game);
    eng::World& w = game.world();
    auto& ads = localAds(w);
    GlobalManager& gm = *GlobalManager::GetInstance(game.world());
    Answers answers;
    answers.attach(gm);
    if (c.how == How::NoneAvailable) ads.setRewardedAvailable(false);
    if (c.how == How::FailAfterStart) ads.failNextShow();
    // Makes an interstitial allowed beforehand, so that a clock restarted by the reward shows up
    // as a change to not allowed.
    simulatedClock(w).jump(40);
    ASSERT_TRUE(IS_Interstitial::CanShowAds(w));
    const std::int64_t before = gameSession(game.world()).lastAdsTime;

    gm.isRewardedVideo->Show();
    EXPECT_EQ(answers.completed + answers.canceled, c.answeredInsideShow ? 1 : 0) << c.name;
    game.frames(1);
    if (c.how == How::Watch) ads.watchToEnd();
    if (c.how == How::CloseEarly) ads.closeShown();
    // Covers the frame on which a failing show breaks off, and the delivery of the close for the
    // other two.
    game.frames(2);
    EXPECT_EQ(answers.completed, c.completed ? 1 : 0) << c.name;
    EXPECT_EQ(answers.canceled, c.completed ? 0 : 1) << c.name;
    // The mark that a reward was earned has to be cleared with the answer; left set, it would make
    // the next close pay out again.
    EXPECT_FALSE(gm.isRewardedVideo->isCompleted) << c.name;
    // Only an earned reward restarts the interstitial clock.
    EXPECT_EQ(IS_Interstitial::CanShowAds(w), !c.completed) << c.name;
    if (!c.completed) {
      EXPECT_EQ(gameSession(game.world()).lastAdsTime, before) << c.name;
    }
    // Twenty more seconds give a late close or failure time to arrive and be counted as a second
    // answer.
    game.frames(framesFor(20));
    EXPECT_EQ(answers.completed + answers.canceled, 1) << c.name << ": one answer, never two";
  }
}

TEST(AdsPlacements, AFailedInterstitialShowReleasesTheStep) {
  GameApp game;
  start(game);
  eng::World& w = game.world();
  auto& ads = localAds(w);
  Answers answers;
  answers.attach(*GlobalManager::GetInstance(game.world()));
  simulatedClock(w).jump(40);
  const std::int64_t before = gameSession(game.world()).lastAdsTime;
  // Set after start-up, right before the show that is to use it up.
  ads.failNextShow();
  GlobalManager::GetInstance(game.world())->isInterstitial->Show();
  game.frames(1);
  EXPECT_EQ(answers.closed, 0) << "the show started";
  // The first frame opened the ad and this one delivers its failure. No close follows, so the
  // failure has to release the step.
  game.frames(1);
  EXPECT_EQ(answers.closed, 1) << "its failure ends the step";
  EXPECT_EQ(gameSession(game.world()).lastAdsTime, before) << "no ad was seen";
  game.frames(framesFor(1.1f));
  // A failed show uses up the loaded ad, so without a new load the next step would find none.
  EXPECT_TRUE(ads.isInterstitialReady()) << "the used-up ad is replaced";
  EXPECT_EQ(answers.closed, 1);
}

// A service that does only what the test tells it, to hold the placements to their contract.
class ScriptedAds : public platform::AdMediation {
 public:
  void enableClientCallbacks() override {}
  std::string advertisingId() const override { return "scripted"; }
  void validateIntegration() override {}
  void initialize(std::string_view) override {}
  void setConsent(bool) override {}
  void onApplicationPause(bool) override {}
  void loadBanner() override {}
  void loadInterstitial() override { ++loads; }
  // Both kinds report an ad as ready at any time, so Show() hands the request to the service
  // instead of answering it as unavailable.
  bool isInterstitialReady() const override { return true; }
  void showInterstitial() override { ++shows; }
  bool isRewardedVideoAvailable() const override { return true; }
  void showRewardedVideo() override { ++shows; }
  void setBannerEvents(platform::BannerEvents) override {}
  // Keeps the placement's handlers, so a test can call them directly as if the service had sent
  // the notice.
  void setInterstitialEvents(platform::InterstitialEvents e) override { interstitial = std::move(e); }
  void setRewardedVideoEvents(platform::RewardedVideoEvents e) override { rewarded = std::move(e); }

  platform::InterstitialEvents interstitial;
  platform::RewardedVideoEvents rewarded;
  int loads = 0, shows = 0;
};

TEST(AdsPlacements, ContractWithAServiceThatMisbehaves) {
  ScriptedAds* scripted = nullptr;
  GameApp game("", [&](eng::World& w) {
    auto fake = std::make_unique<ScriptedAds>();
    // Taken before the move, which empties the unique_ptr. The app's services own the object from
    // then on, so this pointer is good for as long as they keep it.
    scripted = fake.get();
    platform::services(w).ads = std::move(fake);
  });
  start(game);
  GlobalManager& gm = *GlobalManager::GetInstance(game.world());
  Answers answers;
  answers.attach(gm);
  publisher::IS_RewardedVideo& video = *gm.isRewardedVideo;
  const platform::AdError failure{520, "stopped"};

  // A reward notice with no close leaves the reward pending; the next close pays it.
  scripted->rewarded.rewarded({"p", "r", 1});
  EXPECT_TRUE(video.isCompleted);
  // Asking for a new video does not wipe the pending reward, so the close below counts as
  // completed and not as canceled.
  video.Show();
  scripted->rewarded.closed();
  EXPECT_EQ(answers.completed, 1);
  EXPECT_FALSE(video.isCompleted);

  // A failure answers the request once, even when a close still follows it.
  video.Show();
  scripted->rewarded.showFailed(failure);
  EXPECT_EQ(answers.canceled, 1);
  // The request was already answered by the failure, so this close finds nothing open and both
  // counts stay as they were.
  scripted->rewarded.closed();
  EXPECT_EQ(answers.canceled, 1);
  EXPECT_EQ(answers.completed, 1);

  // A failure notice with no show of ours is only logged.
  scripted->rewarded.showFailed(failure);
  EXPECT_EQ(answers.canceled, 1);
  // And the next show is answered as usual.
  video.Show();
  // The count goes from 1 to 2: the stray failure above must leave no mark that would swallow this
  // close.
  scripted->rewarded.closed();
  EXPECT_EQ(answers.canceled, 2);

  // The interstitial: a failure ends the step once and asks for the next ad;
  // the close that may follow is not a second end.
  simulatedClock(game.world()).jump(40);
  const std::int64_t before = gameSession(game.world()).lastAdsTime;
  // A starting count, since loads asked for at start-up are already in it.
  const int loads = scripted->loads;
  gm.isInterstitial->Show();
  scripted->interstitial.showFailed(failure);
  EXPECT_EQ(answers.closed, 1);
  // The failure itself asks for the next ad. The close after it must not ask again, so the count
  // stays one above the start.
  EXPECT_EQ(scripted->loads, loads + 1);
  scripted->interstitial.closed();
  EXPECT_EQ(answers.closed, 1);
  EXPECT_EQ(scripted->loads, loads + 1);
  EXPECT_EQ(gameSession(game.world()).lastAdsTime, before);
  // A real close ends the step, restarts the clock and asks for the next ad.
  gm.isInterstitial->Show();
  scripted->interstitial.closed();
  EXPECT_EQ(answers.closed, 2);
  EXPECT_EQ(scripted->loads, loads + 2);
  // The 40 s jump put the present well after the old value, so a restart has to show as a larger
  // number.
  EXPECT_GT(gameSession(game.world()).lastAdsTime, before);
}

TEST(AdsPlacements, PauseAndResumeReachTheService) {
  GameApp game;
  start(game);
  auto& ads = localAds(game.world());
  EXPECT_FALSE(ads.paused());
  game.app().setPaused(true);
  // Checked with no frame in between: the app passes the pause on within the call.
  EXPECT_TRUE(ads.paused());
  game.app().setPaused(false);
  EXPECT_FALSE(ads.paused());
}

}  // namespace
