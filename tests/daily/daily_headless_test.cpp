// The headless runner's wall clock: --now sets where it starts, the script
// verb "clock" moves it; and a run over three simulated days in which a
// player claims the daily reward each day and finishes a mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/daily_content.h"
#include "content/state_probes.h"
#include "core/saved_state.h"
#include "daily/calendar.h"
#include "daily/daily_rewards.h"
#include "daily/time_stamp.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_queries.h"
#include "frontends/headless/lib/options.h"
#include "frontends/headless/lib/runner.h"
#include "platform/services.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"

namespace keys = core::keys;
using run::GameController;

namespace {

std::int64_t clockTicks(headless::Runner& r) { return platform::services(r.app().world()).clock->utcTicks(); }

TEST(DailyHeadless, NowSetsWhereTheWallClockStarts) {
  std::string error;
  auto o = headless::parseOptions({"--now", "2026-03-02T08:30:00Z", "--frames", "10"}, &error);
  ASSERT_TRUE(o.has_value()) << error;
  ASSERT_TRUE(o->nowUtcTicks.has_value());
  EXPECT_EQ(*o->nowUtcTicks, *daily::ticksFromCivil(2026, 3, 2, 8, 30));
  o->quiet = true;
  headless::Runner runner(*o);
  // No frame has been stepped yet, so the clock must stand exactly at the given moment.
  EXPECT_EQ(clockTicks(runner), *daily::ticksFromCivil(2026, 3, 2, 8, 30));

  auto plain = headless::parseOptions({}, &error);
  ASSERT_TRUE(plain.has_value());
  EXPECT_FALSE(plain->nowUtcTicks.has_value()) << "without --now the app's own start is kept";

  // A word, a day February does not have, a space where the T belongs, and an empty value. The
  // error is cleared each time, so every refusal has to write its own message.
  for (const char* bad : {"tomorrow", "2026-02-30", "2026-03-02 08:30", ""}) {
    error.clear();
    EXPECT_FALSE(headless::parseOptions({"--now", bad}, &error).has_value()) << bad;
    EXPECT_NE(error.find("--now takes an ISO-8601 moment"), std::string::npos) << error;
  }
  EXPECT_FALSE(headless::parseOptions({"--now"}, &error).has_value());
  EXPECT_NE(headless::usage().find("--now ISO-8601"), std::string::npos);
}

TEST(DailyHeadless, TheClockVerbTakesSignedWholeSeconds) {
  // The first number is the frame, the second the jump. Zero is a valid jump, and +3162240000 is
  // the largest one taken: one second more is refused below.
  const char* good[] = {"1 clock +60\n", "2 clock -3600\n", "3 clock +0\n", "4 clock +3162240000\n"};
  for (const char* script : good) {
    std::string error;
    EXPECT_TRUE(headless::parseScript(script, headless::Runner::verbs(), &error)) << script << error;
  }
  const char* bad[] = {"1 clock 60\n", "1 clock +\n",           "1 clock +1.5\n", "1 clock ++1\n",
                       "1 clock -x\n", "1 clock +3162240001\n", "1 clock\n",      "1 clock +1 +2\n"};
  for (const char* script : bad) {
    std::string error;
    EXPECT_FALSE(headless::parseScript(script, headless::Runner::verbs(), &error)) << script;
    EXPECT_NE(error.find("script line 1"), std::string::npos) << error;
  }
}

TEST(DailyHeadless, TheClockVerbMovesTheWallClockAtItsFrame) {
  headless::Options o;
  o.frames = 30;
  o.quiet = true;
  headless::Runner runner(o);
  std::string error;
  ASSERT_TRUE(runner.loadScript("10 clock +90000\n20 clock -3600\n", &error)) << error;
  // One reading per step, so seen[9] is the clock after the tenth step, the first to include the
  // jump of frame 10.
  std::vector<std::int64_t> seen;
  while (runner.frame() < o.frames) {
    runner.step();
    seen.push_back(clockTicks(runner));
  }
  // The first nine readings hold no jump, so the eight gaps between them give the ticks of a plain
  // frame. The integer division can drop a fraction, which the tolerance of 10 ticks absorbs.
  const std::int64_t frameTicks = (seen[8] - seen[0]) / 8;
  EXPECT_NEAR(static_cast<double>(seen[9] - seen[8]), 90000.0 * daily::kTicksPerSecond + frameTicks, 10);
  EXPECT_NEAR(static_cast<double>(seen[19] - seen[18]), -3600.0 * daily::kTicksPerSecond + frameTicks, 10);
  const std::string dump = runner.dump().dump(false);
  // 90000 s are 25 hours, so the logged moment is one day and one hour after the default start at
  // midnight on 1 January.
  EXPECT_NE(dump.find("clock +90000 s: now 2026-01-02T01:00:00Z"), std::string::npos) << "the jump is logged";
}

// A player over three days: each day one run to its end, the daily reward
// claimed once it is due, the missions panel closed after each run.
class ThreeDays {
 public:
  explicit ThreeDays(headless::Runner& r) : r_(r) {}

  // Makes at most one decision from what the screen shows, then advances the runner by one frame
  // on either path out. The caller's loop needs that frame to reach its limit.
  void step() {
    eng::World& w = r_.app().world();
    GameController* gc = run::findGameController(w);
    const std::string screen = content::screenName(w);
    if (gc && gc != lastGc_) {  // a fresh scene: after a run the menu opens on the missions panel
      lastGc_ = gc;
      waiting_ = 0;
    }
    // The countdown runs even while there is no controller. After a click sets it to 10, nine
    // steps only advance and the tenth acts again; a fresh scene is acted on at once.
    if (--waiting_ > 0 || !gc) return advance();
    if (eng::ui::findButton(w, "RatePopupCanvas/Dialog/LaterButton")) {
      click("RatePopupCanvas/Dialog/LaterButton");  // the rate-us prompt of the second run
    } else if (shownPanel("DailyRewardsPanel")) {
      click("DailyRewardsPanel/CloseButton");
    } else if (screen == "missions") {
      ++missionPanels_;
      click("DailyMissionsPanel/CloseButton");
    } else if (screen == "menu") {
      if (claimedDays_ < day_ && dailyDue(*gc)) {
        const int before = gc->wallet().balance();
        click("DailyButton");
        // The stored day is read in the same step as the click. If it has not advanced, nothing is
        // counted, and a later step tries again while the reward is still due.
        if (keys::unlockedDay.read(w.prefs()) == claimedDays_ + 1) {
          ++claimedDays_;
          paid_.push_back(gc->wallet().balance() - before);
        }
      } else if (runsDone_ < day_) {
        click("PlayButton");
      } else if (day_ < 3) {
        // Today is done: tomorrow comes. The game sees it at the reload after the next run.
        clockVerb("+86400");
        // The loaded scene does not see the new day yet, so the run comes first and the claim
        // follows on the way back. The third claim therefore comes after the third run.
        ++day_;
      }
    } else if (screen == "play") {
      if (r_.frame() % 13 == 0) tap();
    } else if (screen == "revive") {
      click("NoThanksButton");
    } else if (screen == "bossreward") {
      click("ContinueButton");
    } else if (screen == "gameover") {
      // The button may be absent or not yet take clicks. The run counts as done here, which relies
      // on the screen or the button having changed by the end of the ten-step pause.
      if (gc->cutRevive()->collectButton() && gc->cutRevive()->collectButton()->interactable()) {
        click("CollectButton");
        ++runsDone_;
      }
    }
    advance();
  }

  int claimedDays() const { return claimedDays_; }
  int runsDone() const { return runsDone_; }
  int missionPanels() const { return missionPanels_; }
  const std::vector<int>& paid() const { return paid_; }
  bool done() const { return claimedDays_ == 3; }

 private:
  bool dailyDue(GameController& gc) {
    auto* dr = gc.getComponent<daily::DailyRewards>();
    return dr && dr->isNewAvailable();
  }
  bool shownPanel(const char* name) {
    eng::Object* o = r_.app().world().find(name);
    return o && o->activeInHierarchy();
  }
  // The pause is set even when no button of that name is found, so a miss is simply tried again
  // ten steps later.
  void click(const std::string& name) {
    eng::World& w = r_.app().world();
    if (eng::ui::Button* b = eng::ui::findButton(w, name)) w.module<eng::ui::EventSystem>().click(*b);
    waiting_ = 10;  // a person takes a moment between taps
  }
  void tap() {
    headless::ScriptAction a;
    a.frame = r_.frame() + 1;
    a.verb = "tap";
    a.args = {"540", "1220"};
    headless::Runner::verbs().find("tap")->run(r_, a);
  }
  // Running the verb directly skips the script parser, so the arguments go through the verb's own
  // check first; an empty answer means they are valid.
  void clockVerb(const std::string& by) {
    headless::ScriptAction a;
    a.frame = r_.frame() + 1;
    a.verb = "clock";
    a.args = {by};
    ASSERT_EQ(headless::Runner::verbs().find("clock")->check(a.args), "");
    headless::Runner::verbs().find("clock")->run(r_, a);
    waiting_ = 10;
  }
  void advance() { r_.step(); }

  headless::Runner& r_;
  // Only compared, not dereferenced: after a reload it can point to a controller that is gone.
  GameController* lastGc_ = nullptr;
  int waiting_ = 0;
  int day_ = 1;
  int claimedDays_ = 0;
  int runsDone_ = 0;
  int missionPanels_ = 0;
  std::vector<int> paid_;
};

TEST(DailyHeadless, ThreeSimulatedDaysClaimThreeDailyRewardsAndFinishAMission) {
  std::string error;
  auto o = headless::parseOptions({"--now", "2026-03-02T08:00:00Z", "--frames", "30000", "--quiet"}, &error);
  ASSERT_TRUE(o.has_value()) << error;
  headless::Runner runner(*o);
  // The simulated player has no step that closes an interstitial, so they are switched off from
  // the first frame.
  ASSERT_TRUE(runner.loadScript("1 ads interstitial off\n", &error)) << error;
  ThreeDays player(runner);
  while (runner.frame() < o->frames && !player.done()) player.step();
  ASSERT_TRUE(player.done()) << "claimed " << player.claimedDays() << " days in " << player.runsDone()
                             << " runs by frame " << runner.frame();

  eng::Prefs& prefs = runner.app().world().prefs();
  EXPECT_EQ(player.runsDone(), 3);
  EXPECT_EQ(player.missionPanels(), 3) << "every run ends on the missions panel";
  EXPECT_EQ(keys::unlockedDay.read(prefs), 3);
  const auto& prizes = content::dailyRewardPrizes();
  ASSERT_EQ(player.paid().size(), 3u);
  for (std::size_t day = 0; day < 3; ++day)
    if (prizes[day].money > 0) {
      EXPECT_GE(player.paid()[day], prizes[day].money) << "day " << day + 1;
    }
  const auto claimed = daily::parseStamp(keys::lastDailyRewardTime.read(prefs));
  ASSERT_TRUE(claimed.has_value());
  // Two jumps of 86400 s lead from 08:00 on 2 March to 08:00 on 4 March. The limit of 30000
  // frames, at 60 a second, adds at most 500 s of play, so the claim falls within the hour.
  EXPECT_GE(claimed->utcTicks, *daily::ticksFromCivil(2026, 3, 4, 8)) << "the last claim is two days on";
  EXPECT_LT(claimed->utcTicks, *daily::ticksFromCivil(2026, 3, 4, 9));
  EXPECT_GE(keys::totalMissionsClaimed.read(prefs), 1) << "the first run finished a mission";
  const std::string dump = runner.dump().dump(false);
  EXPECT_NE(dump.find("Mission Completed"), std::string::npos);
  EXPECT_NE(dump.find("clock +86400 s: now 2026-03-04T"), std::string::npos);
}

}  // namespace
