// A whole run through the headless runner, played as a person would: the
// script opens the run and a player who watches the blades taps: step 1 with
// one tap, a boss step with a quick row that strikes the guillotine, a near
// miss, a bonus stack, a cut under a falling blade, the revive offer running
// out, the game-over payout and the reload into the daily missions panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/state_probes.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "frontends/headless/lib/runner.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "hazards/scene_names.h"
#include "run/arm_outfit.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/round_steps.h"
#include "tests/support/temp_dir.h"

using run::GameController;

namespace {

// What one frame looked like, recorded just before the next one.
struct Seen {
  int frame = 0;
  std::string screen;
  int step = 0, score = 0, chain = 0, stack = 0, damagedBlades = 0;
  bool dead = false, bladeFalling = false, bossBar = false, fever = false;
  long long money = 0, total = 0;
  std::vector<std::string> texts;
  bool shows(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
};

Seen look(eng::World& world, int frame) {
  Seen s;
  s.frame = frame;
  s.screen = content::screenName(world);
  GameController* gc = run::findGameController(world);
  if (!gc) return s;
  s.step = gc->runState().roundStep;
  s.score = gc->runState().score;
  s.chain = gc->runState().fastCombo;
  s.stack = static_cast<int>(gc->roundSteps()->bills().size());
  s.dead = gc->runState().isDead;
  s.fever = gc->roundSteps()->feverLabel() && gc->roundSteps()->feverLabel()->activeInHierarchy();
  s.bossBar = gc->roundSteps()->bossBarFill() && gc->roundSteps()->bossBarFill()->activeInHierarchy();
  s.money = gc->wallet().balance();
  s.total = gc->wallet().total();
  if (gc->guillotine)
    for (auto& b : gc->guillotine->blades) {
      if (!b) continue;
      s.damagedBlades += b->damaged ? 1 : 0;
      if (auto* a = b->object().getComponent<eng::Animator>())
        s.bladeFalling |= a->isInState(hazards::names::kBladeFallState);
    }
  if (s.step < 2 || s.dead) return s;  // the shouts that matter come in the boss step
  std::vector<eng::ui::ShownText> texts;
  eng::ui::visibleTexts(world, texts);
  for (auto& t : texts) s.texts.push_back(t.text->text);
  return s;
}

// Hangs the step's bonus ball in the hand's way, at the hand's height.
void hangBonusBall(GameController& gc) {
  ASSERT_TRUE(gc.guillotine && gc.guillotine->_currentGuillotine && gc.outfit()->cutArm());
  eng::Object* tables = gc.guillotine->_currentGuillotine->findChild("Tables");
  eng::Object* ball = tables ? tables->findChild("DiscoBall") : nullptr;
  ASSERT_NE(ball, nullptr);
  ball->setActive(true);
  ball->setPosition({0, gc.outfit()->cutArm()->position().y, -2.5f});
}

// Frames until the blade next starts to fall, counted from the coming frame; -1 when it is stopped.
int framesToFall(const hazards::BladeController& b) {
  if (!b.bladeActive || b._defaultPeriods.empty()) return -1;
  const auto& entries = b._defaultPeriods;
  int t = b._period - 1;
  std::size_t i = static_cast<std::size_t>(b._periodCounter + 1) % entries.size();
  for (std::size_t guard = 0; guard < entries.size() + 1; ++guard) {
    if (entries[i] >= 1) return std::max(t, 0);
    t += std::max(-entries[i], 1);
    i = (i + 1) % entries.size();
  }
  return -1;
}

// The player: watches the blades as a person watches the screen, and taps.
class Player {
 public:
  explicit Player(headless::Runner& runner) : runner_(runner) {}

  void frame(int f) {
    eng::World& world = runner_.app().world();
    GameController* gc = run::findGameController(world);
    if (!gc) return;
    if (releaseAt_ == f) input().pointerUp(540, 1220);
    int soonest = 1 << 20;
    bool falling = false, stopped = false;
    if (gc->guillotine)
      for (auto& b : gc->guillotine->blades) {
        if (!b) continue;
        const int t = framesToFall(*b);
        if (t < 0)
          stopped = true;
        else
          soonest = std::min(soonest, t);
        if (auto* a = b->object().getComponent<eng::Animator>())
          falling |= a->isInState(hazards::names::kBladeFallState);
      }
    const bool handBack = !gc->runState().grabProcessStarted && !gc->runState().grabbed &&
                          gc->object().localPosition().z < -6.5f;
    const bool inPlay =
        gc->runState().isPlaying && gc->guillotine && !gc->guillotine->hide && !gc->runState().isStun;
    const bool calm = inPlay && !falling && !stopped;
    switch (phase_) {
      case Phase::StepOne:
        if (calm && gc->runState().roundStep == 1 && soonest > 12) tap(f);
        if (gc->runState().roundStep == 2) phase_ = Phase::Row;
        break;
      case Phase::Row:
        // Six quick grabs while the blades stay up; a fall on the way breaks the row, and it starts again.
        if (calm && soonest > 14 && f - lastTap_ >= 8) tap(f);
        for (auto& b : gc->guillotine->blades)
          if (b && b->damaged) phase_ = Phase::PowerUp;
        break;
      case Phase::PowerUp:
        if (!gc->runState().autoGrab && gc->runState().fastCombo == 0 && handBack) phase_ = Phase::NearMiss;
        break;
      case Phase::NearMiss:
        // Reach just before a blade falls: the bill comes out as the blade goes down.
        if (calm && handBack && soonest == 5 && f - lastTap_ > 20) {
          scoreBefore_ = gc->runState().score;
          tap(f);
        }
        if (scoreBefore_ >= 0 && gc->runState().score > scoreBefore_ && handBack) {
          if (gc->runState().score - scoreBefore_ == 1000) phase_ = Phase::Bonus;
          scoreBefore_ = -1;
        }
        break;
      case Phase::Bonus:
        if (!ballHung_ && calm && soonest > 40) {
          hangBonusBall(*gc);
          ballHung_ = true;
          bonusTaps_ = 0;
        }
        if (ballHung_ && calm && soonest > 14 && f - lastTap_ >= 8 && bonusTaps_ < 3) {
          tap(f);
          ++bonusTaps_;
        }
        if (bonusTaps_ == 3 && handBack) phase_ = Phase::Cut;
        break;
      case Phase::Cut:
        // Reach into a blade that is about to fall.
        if (calm && handBack && soonest == 1) tap(f);
        if (gc->runState().isDead) phase_ = Phase::Over;
        break;
      case Phase::Over:
        if (content::screenName(world) == "gameover" && ++overFrames_ == 60) {
          collectFrame_ = f;
          world.module<eng::ui::EventSystem>().click(*gc->cutRevive()->collectButton());
        }
        break;
    }
  }
  int collectFrame() const { return collectFrame_; }

 private:
  enum class Phase { StepOne, Row, PowerUp, NearMiss, Bonus, Cut, Over };
  eng::Input& input() { return runner_.app().world().module<eng::Input>(); }
  void tap(int f) {
    input().pointerDown(540, 1220);
    releaseAt_ = f + 1;
    lastTap_ = f;
  }

  headless::Runner& runner_;
  Phase phase_ = Phase::StepOne;
  int releaseAt_ = -1, lastTap_ = -100, scoreBefore_ = -1, bonusTaps_ = 0, overFrames_ = 0,
      collectFrame_ = -1;
  bool ballHung_ = false;
};

constexpr const char* kScript = R"(# the menu's play control; the player taps from then on
40 click PlayButton
)";

TEST(RunScripted, OneRunFromFirstTapToTheMissionsPanel) {
  test::TempDir dir;
  headless::Options o;
  o.dataDir = dir.path();
  o.frames = 2400;
  o.quiet = true;
  headless::Runner runner(o);
  std::string error;
  ASSERT_TRUE(runner.loadScript(kScript, &error)) << error;
  std::vector<Seen> seen;
  Player player(runner);
  for (int f = 2; f <= o.frames; ++f)
    runner.at(f, [&runner, &seen, &player, f] {
      seen.push_back(look(runner.app().world(), f - 1));
      player.frame(f);
    });
  runner.run();
  const eng::Json dump = runner.dump();

  auto first = [&](auto pred) {
    auto it = std::find_if(seen.begin(), seen.end(), pred);
    return it == seen.end() ? -1 : static_cast<int>(it - seen.begin());
  };
  auto at = [&](int frame) -> const Seen& { return seen[static_cast<std::size_t>(frame - 1)]; };

  // Step 1: one bill, one tap.
  const int stepOne = first([](const Seen& s) { return s.step == 2; });
  ASSERT_GE(stepOne, 0);
  EXPECT_LT(seen[stepOne].frame, 200);
  EXPECT_EQ(seen[stepOne].score, 100);

  // The boss step: its shouts and its bar.
  const int boss = first([](const Seen& s) { return s.bossBar && s.shows("BOSS!"); });
  ASSERT_GE(boss, 0) << "the boss step is announced with its bar";
  EXPECT_TRUE(seen[boss].stack == 20 || seen[boss].stack == 40) << seen[boss].stack;

  // The quick row: the sixth bill strikes once; the power-up's grabs do not strike again.
  const int strike = first([](const Seen& s) { return s.damagedBlades > 0; });
  ASSERT_GE(strike, 0);
  EXPECT_EQ(seen[strike].chain, 5);
  EXPECT_EQ(seen[strike].damagedBlades, 1);
  int longest = 0;
  for (int i = strike; i < strike + 70; ++i) {
    longest = std::max(longest, seen[i].chain);
    EXPECT_EQ(seen[i].damagedBlades, 1) << "frame " << seen[i].frame;
  }
  EXPECT_GT(longest, 8) << "the hand grabbed on by itself for a second";

  // The near miss: 1000 on two lines, and the hand is still whole.
  const int nearMiss = first([](const Seen& s) { return s.shows("NEAR MISS!\n+$ 1000"); });
  ASSERT_GE(nearMiss, 0);
  EXPECT_EQ(seen[nearMiss].score - seen[nearMiss - 1].score, 1000);
  EXPECT_FALSE(seen[nearMiss].dead);

  // The bonus: every bill of a quick row of three pays 200, and the third shows no "WOW! x3".
  const int fever = first([](const Seen& s) { return s.fever; });
  ASSERT_GT(fever, nearMiss);
  const int before = seen[fever - 1].score;
  const int row =
      first([&](const Seen& s) { return s.frame > seen[fever].frame && s.score - before == 600; });
  ASSERT_GE(row, 0);
  EXPECT_EQ(seen[row].chain, 2);
  EXPECT_EQ(seen[row].stack, seen[fever - 1].stack - 3);
  EXPECT_TRUE(seen[row].shows("+$ 200"));
  for (int i = fever; i <= row + 5; ++i) EXPECT_FALSE(seen[i].shows("WOW! x3")) << "frame " << seen[i].frame;

  // The cut, under a falling blade.
  const int cut = first([](const Seen& s) { return s.dead; });
  ASSERT_GT(cut, row);
  EXPECT_TRUE(seen[cut].bladeFalling);
  const int cutFrame = seen[cut].frame;
  const int finalScore = seen[cut].score;

  // The offer comes 1.5 s later and runs out 5 s after that.
  EXPECT_NE(at(cutFrame + 88).screen, "revive");
  EXPECT_EQ(at(cutFrame + 92).screen, "revive");
  EXPECT_EQ(at(cutFrame + 92 + 296).screen, "revive");
  EXPECT_EQ(at(cutFrame + 92 + 302).screen, "gameover");

  // The payout counts into both money values; 1.5 s later (and after an interstitial,
  // when the pacing allows one) the scene reloads into the missions panel.
  const int collect = player.collectFrame();
  ASSERT_GT(collect, 0);
  EXPECT_EQ(at(collect - 1).money, 0);
  EXPECT_EQ(at(collect + 1).money, finalScore);
  EXPECT_EQ(at(collect + 1).total, finalScore);
  EXPECT_EQ(at(collect + 85).screen, "gameover");
  const int missions = first([&](const Seen& s) { return s.frame > collect && s.screen == "missions"; });
  ASSERT_GE(missions, 0);
  EXPECT_GE(seen[missions].frame - collect, 88);
  EXPECT_EQ(seen[missions].step, 1) << "a fresh controller";

  const eng::Json& prefs = dump.get("prefs");
  EXPECT_EQ(prefs.get("bestScore").asNumber(), finalScore);
  EXPECT_EQ(prefs.get("bestRound").asNumber(), 2);
  // The missions panel after the reload may pay the missions this run completed on top.
  EXPECT_GE(prefs.get("currentMoney").asNumber(), finalScore);
  EXPECT_GE(prefs.get("totalMoney").asNumber(), finalScore);
  EXPECT_EQ(prefs.get("currentMoney").asNumber(), prefs.get("totalMoney").asNumber());
  std::vector<std::string> events;
  for (auto& e : dump.get("state").get("events").items()) events.push_back(e.asString());
  for (const std::string& expected :
       {std::string("progression:Start:Game:Stage1"), std::string("progression:Complete:Game:Stage1:100"),
        std::string("progression:Start:Game:Stage2"), std::string("design:VideoAds:Suggest"),
        "progression:Fail:Game:Stage2:" + std::to_string(finalScore)})
    EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << expected;
  const eng::Json& state = dump.get("state");
  EXPECT_EQ(state.get("screenName").asString(), "missions");
  EXPECT_FALSE(state.get("isDead").asBool());
  EXPECT_EQ(state.get("money").asNumber(), prefs.get("currentMoney").asNumber());
}

}  // namespace
