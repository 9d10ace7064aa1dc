// The headless script's "ads" verbs: their checks, and scripted runs in which
// the script decides what the player does with the videos.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontends/headless/lib/runner.h"
#include "run/game_controller.h"
#include "tests/ads/ads_fixture.h"

namespace {

// Feeds the parser one bad script per case and checks that it is refused, that the message holds
// the expected part, and that it opens with the number of the faulty line.
TEST(AdsHeadless, BadAdsLinesNameTheLine) {
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      {"5 ads\n", "script line 1:"},
      {"5 ads rewarded\n", "\"ads rewarded\" takes on or off"},
      {"5 ads interstitial maybe\n", "\"ads interstitial\" takes on or off"},
      {"# ok\n5 ads watch now\n", "\"ads watch\" takes no argument"},
      {"5 ads skip\n", "unknown ads command \"skip\""},
      {"5 ads close 1 2\n", "script line 1:"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(headless::parseScript(c.script, headless::Runner::verbs(), &error)) << c.script;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.script << " -> " << error;
    const std::string line = c.script[0] == '#' ? "script line 2:" : "script line 1:";
    EXPECT_EQ(error.rfind(line, 0), 0u) << "the error names the line: " << error;
  }
  // Well-formed lines must still parse, or a parser that refused everything would pass the cases
  // above.
  std::string error;
  EXPECT_TRUE(headless::parseScript(
      "5 ads rewarded off\n6 ads interstitial on\n7 ads watch\n8 ads close\n9 ads fail\n",
      headless::Runner::verbs(), &error))
      << error;
}

// Runs a script on a fresh app; `cutAt` is the frame where a blade cuts the hand
// (the script cannot aim a blade), with the run's earnings set just before.
eng::Json runScript(const std::string& script, int frames, int cutAt = 0,
                    std::function<void(headless::Runner&)> check = nullptr) {
  headless::Options o;
  o.frames = frames;
  o.quiet = true;
  headless::Runner r(o);
  std::string error;
  EXPECT_TRUE(r.loadScript(script, &error)) << error;
  if (cutAt > 0)
    r.at(cutAt, [&r] {
      run::GameController* gc = run::findGameController(r.app().world());
      // ASSERT_NE returns from this lambda only: without a controller the test is marked failed,
      // yet the run goes on.
      ASSERT_NE(gc, nullptr);
      gc->runState().score = 700;
      gc->Cut(0);
    });
  r.run();
  // The check comes while the runner and its app still exist; both are gone once this function
  // returns.
  if (check) check(r);
  return r.dump();
}

// Matches the text anywhere in a log entry, so whatever stands before it does not matter.
bool logged(const eng::Json& dump, const std::string& needle) {
  for (auto& line : dump.get("log").items())
    if (line.asString().find(needle) != std::string::npos) return true;
  return false;
}

TEST(AdsHeadless, ScriptedRevives) {
  // Frames: play at 100, the cut at 400, the offer at 490 (taking presses from 520), the revive accepted at
  // 530.
  const std::string play = "100 click PlayButton\n";
  // The service is switched off or told to fail at 450, ahead of the offer; watching and closing
  // come at 550, after the accept has had 20 frames to bring the video up.
  struct Case {
    const char* name;
    std::string script;
    const char* screen;
  } cases[] = {
      {"watched", play + "530 click ReviveButton\n550 ads watch\n", "play"},
      {"closed early", play + "530 click ReviveButton\n550 ads close\n", "gameover"},
      {"no video", play + "450 ads rewarded off\n530 click ReviveButton\n", "gameover"},
      {"failed show", play + "450 ads fail\n530 click ReviveButton\n", "gameover"},
      {"left to play out", play + "530 click ReviveButton\n", "play"},
  };
  // At 60 frames a second the video takes 900 frames, so each run lasts 530 + 900 + 30 = 1460
  // frames and an untouched video has time to finish.
  for (auto& c : cases) {
    // 15 s of video after the accept, and a little more.
    eng::Json dump = runScript(c.script, 530 + 15 * 60 + 30, 400);
    const eng::Json& state = dump.get("state");
    EXPECT_EQ(state.get("screenName").asString(), c.screen) << c.name;
    // A revived run must carry on with the 700 points it had at the cut, not start again from 0.
    if (std::string(c.screen) == "play") {
      EXPECT_EQ(state.get("score").asNumber(), 700) << c.name;
    }
  }
}

TEST(AdsHeadless, MisusedVerbsAreReportedNotFatal) {
  // No cut is made, so no ad is up when the verbs run, and both must end as log lines that name
  // their script line.
  eng::Json dump = runScript("30 ads watch\n31 ads close\n", 40, 0, [](headless::Runner& r) {
    EXPECT_FALSE(adtest::localAds(r.app().world()).shownAd());
  });
  EXPECT_TRUE(logged(dump, "script line 1: no rewarded video is showing to watch"));
  EXPECT_TRUE(logged(dump, "script line 2: no ad is showing to close"));
}

TEST(AdsHeadless, SwitchesReachTheService) {
  runScript("30 ads rewarded off\n31 ads interstitial off\n", 40, 0, [](headless::Runner& r) {
    auto& ads = adtest::localAds(r.app().world());
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_FALSE(ads.config().rewardedAvailable);
    EXPECT_FALSE(ads.config().interstitialFill);
  });
  // Switches both off and on again; running to frame 200 leaves the interstitial time to load
  // after frame 61.
  runScript("30 ads rewarded off\n31 ads interstitial off\n60 ads rewarded on\n61 ads interstitial on\n", 200,
            0, [](headless::Runner& r) {
              auto& ads = adtest::localAds(r.app().world());
              EXPECT_TRUE(ads.isRewardedVideoAvailable());
              EXPECT_TRUE(ads.isInterstitialReady()) << "the start-up request loads again";
            });
}

}  // namespace
