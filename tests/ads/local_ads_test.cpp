// The local ad service on its own: settings, loads, shows, the order and
// timing of its notifications, failures, pause, and its screens.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using adtest::AdWorld;
using services::FullScreenAd;
using services::LocalAds;
using services::LocalAdsConfig;
using Heard = std::vector<std::string>;

// Runs the local ad service in a bare world and compares the exact notices it delivers. Apart from
// the settings test, the pattern is to call the service, run frames, and take the recorded list,
// since a call changes the service's state at once while its notices wait for the frame end.
// Taking the list empties it, so a comparison covers just what came since the last one. The
// durations set here, 1 s to load, 5 s for an interstitial and 15 s for a video, are what the
// waits in the tests are measured against.
LocalAdsConfig quick() {
  LocalAdsConfig c;
  c.loadSeconds = 1;
  c.interstitialSeconds = 5;
  c.rewardedSeconds = 15;
  return c;
}

// A missing object counts as not shown, so this can be asked before the ad canvas has been built.
bool shown(eng::World& w, const char* path) {
  eng::Object* o = w.find(path);
  return o && o->activeInHierarchy();
}

// Gives an empty string when the object or its text component is missing, so a comparison fails
// with a message instead of crashing.
std::string text(eng::World& w, const char* path) {
  eng::Object* o = w.find(path);
  auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
  return t ? t->text : "";
}

TEST(AdsLocalService, SettingsFromTheDataFolder) {
  struct Case {
    const char* name;
    const char* file;  // null: no file
    // An empty initialiser stands for the defaults, so these cases hold whatever the defaults are.
    LocalAdsConfig expected;
    const char* logged;  // a line the reading writes, or null for none
  };
  LocalAdsConfig all;
  all.interstitialFill = false;
  all.rewardedAvailable = false;
  all.bannerFill = false;
  all.loadSeconds = 2.5f;
  all.interstitialSeconds = 3;
  // Zero seconds is an accepted duration, unlike the -1 and 4000 in the case with bad entries.
  all.rewardedSeconds = 0;
  all.failShow = true;
  // The one good entry among the bad ones has to survive: each setting is judged alone, and a bad
  // neighbour does not throw the whole file away.
  LocalAdsConfig someBad;
  someBad.interstitialSeconds = 7;
  const Case cases[] = {
      {"no file", nullptr, {}, nullptr},
      {"every setting",
       R"({"interstitialFill": false, "rewardedAvailable": false, "bannerFill": false, "loadSeconds": 2.5,
           "interstitialSeconds": 3, "rewardedSeconds": 0, "failShow": true})",
       all, nullptr},
      {"empty object", "{}", {}, nullptr},
      {"not JSON", "interstitialFill = no", {}, "ads.json is not a JSON object"},
      {"not an object", "[true]", {}, "ads.json is not a JSON object"},
      {"bad entries keep their defaults",
       R"({"loadSeconds": -1, "rewardedSeconds": 4000, "failShow": "yes", "interstitialSeconds": 7})",
       someBad, "\"loadSeconds\" must be a number of seconds"},
      {"unknown setting", R"({"videoFill": true})", {}, "unknown setting \"videoFill\""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load reads it. A null leaves the folder without the file, which must give the defaults
    // silently.
    if (c.file) std::ofstream(dir.path() + "/ads.json") << c.file;
    eng::LogCapture log;
    LocalAdsConfig got = LocalAdsConfig::load(dir.path());
    EXPECT_EQ(got.interstitialFill, c.expected.interstitialFill) << c.name;
    EXPECT_EQ(got.rewardedAvailable, c.expected.rewardedAvailable) << c.name;
    EXPECT_EQ(got.bannerFill, c.expected.bannerFill) << c.name;
    EXPECT_FLOAT_EQ(got.loadSeconds, c.expected.loadSeconds) << c.name;
    EXPECT_FLOAT_EQ(got.interstitialSeconds, c.expected.interstitialSeconds) << c.name;
    EXPECT_FLOAT_EQ(got.rewardedSeconds, c.expected.rewardedSeconds) << c.name;
    EXPECT_EQ(got.failShow, c.expected.failShow) << c.name;
    // With nothing expected, the log must be empty. The front line is read just when that check
    // fails, because gtest builds the message on failure alone, so an empty log is not touched.
    if (c.logged)
      EXPECT_TRUE(log.contains(c.logged)) << c.name;
    else
      EXPECT_TRUE(log.lines().empty()) << c.name << ": " << log.lines().front().text;
  }
  // Three bad entries, three lines.
  eng::LogCapture log;
  LocalAdsConfig::parse(R"({"loadSeconds": -1, "rewardedSeconds": 4000, "failShow": "yes"})");
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(AdsLocalService, InterstitialLoadsShowsAndClosesInOrderBetweenFrames) {
  LocalAdsConfig config = quick();
  // Keeps the rewarded video's own availability notices out of the exact lists compared below.
  config.rewardedAvailable = false;
  AdWorld w(config);
  w.ads->loadInterstitial();
  EXPECT_TRUE(w.take().empty());
  w.seconds(0.5f);
  EXPECT_FALSE(w.ads->isInterstitialReady()) << "a load takes its time";
  // 31 frames so far and 37 now make 68, just past the 60 that a one-second load takes.
  w.seconds(0.6f);
  EXPECT_TRUE(w.ads->isInterstitialReady());
  EXPECT_EQ(w.take(), Heard{"interstitial.ready"});

  w.ads->showInterstitial();
  EXPECT_TRUE(w.heard.empty()) << "nothing is delivered inside the call that shows";
  EXPECT_FALSE(w.ads->isInterstitialReady()) << "a shown interstitial is used up";
  EXPECT_FALSE(shown(w.world, "AdsCanvas/AdInterstitial")) << "the screen opens at the frame end";
  w.frames(1);
  EXPECT_EQ(w.take(), (Heard{"interstitial.opened", "interstitial.showSucceeded"}));
  EXPECT_TRUE(shown(w.world, "AdsCanvas/AdInterstitial"));
  EXPECT_EQ(text(w.world, "AdsCanvas/AdInterstitial/Countdown"), "Closes in 5");

  // 289 frames leave a little under 0.2 s of the five. The countdown rounds up, so it reads 1 and
  // not 0 until the ad closes.
  w.seconds(4.8f);
  EXPECT_TRUE(w.heard.empty());
  EXPECT_EQ(w.ads->shownAd(), FullScreenAd::Interstitial);
  EXPECT_EQ(text(w.world, "AdsCanvas/AdInterstitial/Countdown"), "Closes in 1");
  // 19 more frames make 308 since the opening, past the 300 of a five-second ad, and it closes
  // without a press.
  w.seconds(0.3f);
  EXPECT_EQ(w.take(), Heard{"interstitial.closed"});
  EXPECT_FALSE(w.ads->shownAd());
  EXPECT_FALSE(shown(w.world, "AdsCanvas/AdInterstitial"));
  EXPECT_FALSE(w.ads->isInterstitialReady()) << "the next one waits for the next load";
}

TEST(AdsLocalService, RewardedVideoWatchedOrClosedEarly) {
  struct Case {
    bool watch;
    Heard atTheEnd;
  } cases[] = {
      {true,
       {"rewarded.ended",
        std::string("rewarded.rewarded ") + LocalAds::kPlacement + " " + LocalAds::kRewardName + " 1",
        "rewarded.closed"}},
      {false, {"rewarded.closed"}},
  };
  for (const Case& c : cases) {
    // No load is asked for here: the service starts loading a rewarded video by itself once it is
    // initialised.
    AdWorld w(quick());
    EXPECT_FALSE(w.ads->isRewardedVideoAvailable()) << "the first video is still loading";
    w.seconds(1.1f);
    EXPECT_TRUE(w.ads->isRewardedVideoAvailable());
    EXPECT_EQ(w.take(), Heard{"rewarded.availability true"});

    w.ads->showRewardedVideo();
    EXPECT_TRUE(w.heard.empty());
    EXPECT_FALSE(w.ads->isRewardedVideoAvailable());
    w.frames(1);
    EXPECT_EQ(w.take(), (Heard{"rewarded.opened", "rewarded.availability false", "rewarded.started"}));
    EXPECT_TRUE(shown(w.world, "AdsCanvas/AdRewardedVideo"));
    EXPECT_EQ(text(w.world, "AdsCanvas/AdRewardedVideo/Countdown"), "Reward in 15");

    // 601 frames, about ten of the fifteen seconds; the 301 of the watched case then carry it past
    // the 900 where the reward falls due.
    w.seconds(10);
    EXPECT_TRUE(w.heard.empty()) << "no reward before the end";
    if (c.watch) {
      w.seconds(5);
    } else {
      // The close control, pressed as a player would.
      eng::ui::Button* close = w.control("AdRewardedVideo/CloseButton");
      ASSERT_NE(close, nullptr);
      // Goes through real input rather than closeShown(), so the close control's place on screen
      // and its link to the service are tested too. The tap takes two frames.
      adtest::tapAt(w.world, adtest::centreOf(close->object()), [&](int n) { w.frames(n); });
    }
    // The order counts: the reward comes before the close, and the close is the notice on which
    // the rewarded placement pays out.
    EXPECT_EQ(w.take(), c.atTheEnd) << (c.watch ? "watched" : "closed early");
    EXPECT_FALSE(shown(w.world, "AdsCanvas/AdRewardedVideo"));
    EXPECT_FALSE(w.ads->isRewardedVideoAvailable());
    w.seconds(1.1f);
    EXPECT_TRUE(w.ads->isRewardedVideoAvailable()) << "the next video loads after the close";
    EXPECT_EQ(w.take(), Heard{"rewarded.availability true"});
  }
}

TEST(AdsLocalService, FillAndAvailabilitySwitches) {
  LocalAdsConfig noFill = quick();
  noFill.interstitialFill = false;
  AdWorld w(noFill);
  w.ads->loadInterstitial();
  w.seconds(1.1f);
  EXPECT_FALSE(w.ads->isInterstitialReady());
  Heard heard = w.take();
  ASSERT_FALSE(heard.empty());
  // Just the first notice is compared, because the rewarded video finishes its own load in the
  // same stretch and adds a notice.
  EXPECT_EQ(heard.front(), "interstitial.loadFailed 509");

  // Fill comes back: the unanswered request loads.
  w.ads->setInterstitialFill(true);
  w.seconds(1.1f);
  EXPECT_TRUE(w.ads->isInterstitialReady());
  EXPECT_EQ(w.take(), Heard{"interstitial.ready"});

  // Fill goes: the loaded one expires at once.
  w.ads->setInterstitialFill(false);
  EXPECT_FALSE(w.ads->isInterstitialReady());
  w.ads->showInterstitial();
  EXPECT_TRUE(w.heard.empty());
  // With nothing loaded the show fails without an opening, and even this failure waits for the
  // frame end.
  w.frames(1);
  EXPECT_EQ(w.take(), Heard{"interstitial.showFailed 510"});
  EXPECT_FALSE(w.ads->shownAd());

  w.ads->setRewardedAvailable(false);
  // The state changes inside the call, while the matching notice follows with the next frame.
  EXPECT_FALSE(w.ads->isRewardedVideoAvailable()) << "off takes effect at once";
  w.frames(1);
  EXPECT_EQ(w.take(), Heard{"rewarded.availability false"});
  w.ads->showRewardedVideo();
  w.frames(1);
  EXPECT_EQ(w.take(), Heard{"rewarded.showFailed 510"});
  w.ads->setRewardedAvailable(true);
  EXPECT_FALSE(w.ads->isRewardedVideoAvailable()) << "on loads a video first";
  w.seconds(1.1f);
  EXPECT_TRUE(w.ads->isRewardedVideoAvailable());
}

TEST(AdsLocalService, AFailedShowOpensThenFailsWithoutAClose) {
  struct Case {
    FullScreenAd kind;
    bool everyShow;  // the setting, or the one-shot switch
    Heard opening;
    const char* failure;
  } cases[] = {
      {FullScreenAd::Interstitial, false, {"interstitial.opened"}, "interstitial.showFailed 520"},
      {FullScreenAd::RewardedVideo,
       false,
       {"rewarded.opened", "rewarded.availability false"},
       "rewarded.showFailed 520"},
      {FullScreenAd::Interstitial, true, {"interstitial.opened"}, "interstitial.showFailed 520"},
      {FullScreenAd::RewardedVideo,
       true,
       {"rewarded.opened", "rewarded.availability false"},
       "rewarded.showFailed 520"},
  };
  for (const Case& c : cases) {
    LocalAdsConfig config = quick();
    config.failShow = c.everyShow;
    AdWorld w(config);
    // Loads anew each time because a shown interstitial is used up; the rewarded video reloads by
    // itself. The load notices are dropped, so the list starts empty at the show.
    auto show = [&] {
      w.ads->loadInterstitial();
      w.seconds(1.1f);
      w.take();
      if (c.kind == FullScreenAd::Interstitial)
        w.ads->showInterstitial();
      else
        w.ads->showRewardedVideo();
    };
    // Set before the load on purpose: the switch has to last through the 67 frames of loading and
    // be spent by the show.
    if (!c.everyShow) w.ads->failNextShow();
    show();
    w.frames(1);
    EXPECT_EQ(w.take(), c.opening) << "the show starts";
    EXPECT_TRUE(w.ads->view()->fullScreenOpen());
    // The opening and the failure take a frame each, so the screen is really up in between.
    w.frames(1);
    EXPECT_EQ(w.take(), Heard{c.failure}) << "then fails, and no close follows";
    EXPECT_FALSE(w.ads->view()->fullScreenOpen());
    EXPECT_FALSE(w.ads->shownAd());
    // Twenty seconds outlast both the 5 s and the 15 s countdown, so a close that was still to
    // come would have been heard by now.
    w.seconds(20);
    for (auto& h : w.heard) EXPECT_EQ(h.find("closed"), std::string::npos) << h;

    // The one-shot switch spends itself; the setting does not.
    show();
    w.frames(2);
    Heard second = w.take();
    // A failed show ends its list with the failure, while a good one ends with a different notice.
    // The check for an empty list comes first because back() needs an element.
    bool failed = !second.empty() && second.back() == c.failure;
    EXPECT_EQ(failed, c.everyShow);
  }
}

TEST(AdsLocalService, PauseHoldsLoadsCountdownsAndNotices) {
  AdWorld w(quick());
  w.seconds(1.1f);
  w.take();
  w.ads->showRewardedVideo();
  w.frames(1);
  w.take();
  // About three of the fifteen seconds have run, leaving roughly twelve.
  w.seconds(3);
  float left = w.ads->secondsLeft();
  w.ads->onApplicationPause(true);
  // Asked for during the pause, so its notice has to wait. The 30 s that follow would use up the
  // remaining twelve if the countdown were still running.
  w.ads->closeShown();
  w.seconds(30);
  EXPECT_TRUE(w.heard.empty()) << "nothing is delivered while paused";
  EXPECT_FLOAT_EQ(w.ads->secondsLeft(), left);
  w.ads->onApplicationPause(false);
  w.frames(1);
  // A close and no reward: the paused time did not count as watching.
  EXPECT_EQ(w.take(), Heard{"rewarded.closed"}) << "what waited goes out after the resume";
}

TEST(AdsLocalService, BannerStripAtTheBottom) {
  {
    AdWorld w(quick());
    w.ads->loadBanner();
    EXPECT_FALSE(w.ads->bannerShown());
    w.seconds(1.1f);
    Heard heard = w.take();
    // Searched for rather than compared as a whole list, since the rewarded video's availability
    // notice arrives in the same stretch.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "banner.loaded"), heard.end());
    // Stops the test here if the strip is missing, because the next line dereferences what it
    // finds.
    ASSERT_TRUE(shown(w.world, "AdsCanvas/SafeArea/AdBanner"));
    eng::ui::Rect strip = eng::ui::screenRect(*w.world.find("AdsCanvas/SafeArea/AdBanner"));
    EXPECT_FLOAT_EQ(strip.y, 0) << "the strip sits on the bottom edge";
    EXPECT_FLOAT_EQ(strip.width, static_cast<float>(w.world.screen().width));
    EXPECT_FLOAT_EQ(strip.height, content::kBannerHeight);
    adtest::tapAt(w.world, strip.center(), [&](int n) { w.frames(n); });
    EXPECT_EQ(w.take(), Heard{"banner.clicked"});
  }
  LocalAdsConfig noFill = quick();
  noFill.bannerFill = false;
  AdWorld w(noFill);
  w.ads->loadBanner();
  w.seconds(1.1f);
  Heard heard = w.take();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "banner.loadFailed 606"), heard.end());
  EXPECT_FALSE(shown(w.world, "AdsCanvas/SafeArea/AdBanner"));
}

TEST(AdsLocalService, NothingLoadsWithoutAValidInitialisation) {
  // Apart from the empty one, the keys are near misses of the fixture's accepted key: upper case,
  // one character short, one too many, and a letter that is not a hex digit.
  for (const char* key : {"", "3A7FC21B", "3a7fc21", "3a7fc21bb", "3a7fc2zb"}) {
    // The second argument keeps the fixture from initialising with its valid key, so the bad key
    // is the first one the service sees.
    AdWorld w(quick(), false);
    eng::LogCapture log;
    w.ads->initialize(key);
    EXPECT_FALSE(w.ads->initialized()) << key;
    EXPECT_TRUE(log.contains("application key")) << key;
    w.ads->loadInterstitial();
    w.ads->loadBanner();
    w.seconds(2);
    EXPECT_FALSE(w.ads->isRewardedVideoAvailable()) << key;
    EXPECT_FALSE(w.ads->isInterstitialReady()) << key;
    // Both requests are answered with a failure, in the order they were made. The rewarded video
    // gives no notice, as its availability did not change from false.
    EXPECT_EQ(w.take(), (Heard{"interstitial.loadFailed 508", "banner.loadFailed 508"})) << key;
  }
}

TEST(AdsLocalService, ScreensFollowTheServiceAcrossReplacement) {
  // The screens belong to the service: when the service goes, so do they, and
  // their controls reach nothing.
  AdWorld w(quick());
  w.seconds(1.1f);
  w.ads->showRewardedVideo();
  w.frames(1);
  eng::ui::Button* close = w.control("AdRewardedVideo/CloseButton");
  ASSERT_NE(close, nullptr);
  // Watches the button without keeping it alive, so it can tell after the frame whether the canvas
  // was destroyed.
  eng::Ref<eng::ui::Button> closeRef = close;
  // Destroys the service, which leaves the fixture's ads pointer dangling; nothing below may use
  // it.
  platform::services(w.world).ads.reset();
  // The plain pointer is still usable here because the screens go with the next frame. After that
  // just the Ref may be asked.
  close->invokeClick();  // must not reach the destroyed service
  w.frames(1);
  EXPECT_FALSE(closeRef) << "the ad canvas went with the service";
  EXPECT_EQ(w.world.find("AdsCanvas"), nullptr);
}

}  // namespace
