// A whole run played from a headless script as a person would: step 1 with
// one tap, a boss step with a quick row that strikes the guillotine, a near
// miss, a bonus stack, a cut under a falling blade, the revive offer running
// out, the game-over payout and the reload into the daily missions panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/state_probes.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "frontends/headless/lib/runner.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "run/game_controller.h"
#include "tests/support/temp_dir.h"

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
  GameController* gc = findGameController(world);
  if (!gc) return s;
  s.step = gc->_roundStep;
  s.score = gc->_score;
  s.chain = gc->_fastCombo;
  s.stack = static_cast<int>(gc->targetStack.size());
  s.dead = gc->isDead;
  s.fever = gc->feverText && gc->feverText->activeInHierarchy();
  s.bossBar = gc->bossProgressBar && gc->bossProgressBar->activeInHierarchy();
  s.money = gc->currentMoney->Value();
  s.total = gc->totalMoney->Value();
  if (gc->guillotine)
    for (auto& b : gc->guillotine->blades) {
      if (!b) continue;
      s.damagedBlades += b->damaged ? 1 : 0;
      if (auto* a = b->object().getComponent<eng::Animator>()) s.bladeFalling |= a->isInState("BladeAnim1");
    }
  if (frame < 200 || frame > 560) return s;  // the shouts that matter come in the boss step
  std::vector<eng::ui::ShownText> texts;
  eng::ui::visibleTexts(world, texts);
  for (auto& t : texts) s.texts.push_back(t.text->text);
  return s;
}

// Hangs the step's bonus ball in the hand's way, at the hand's height.
void hangBonusBall(eng::World& world) {
  GameController* gc = findGameController(world);
  ASSERT_TRUE(gc && gc->guillotine && gc->guillotine->_currentGuillotine && gc->_cutArm);
  eng::Object* tables = gc->guillotine->_currentGuillotine->findChild("Tables");
  eng::Object* ball = tables ? tables->findChild("DiscoBall") : nullptr;
  ASSERT_NE(ball, nullptr);
  ball->setActive(true);
  ball->setPosition({0, gc->_cutArm->position().y, -2.5f});
}

constexpr const char* kScript = R"(# one run, played by taps
40 click PlayButton
90 tap 540 700
# the boss step: a quick row of six
316 tap 540 700
324 tap 540 700
332 tap 540 700
340 tap 540 700
348 tap 540 700
356 tap 540 700
# just before a blade falls: out again in time
424 tap 540 700
# on the bonus stack, a row of three
498 tap 540 700
506 tap 540 700
514 tap 540 700
# into the next fall
549 tap 540 700
1000 click CollectButton
)";

TEST(RunScripted, OneRunFromFirstTapToTheMissionsPanel) {
  test::TempDir dir;
  headless::Options o;
  o.dataDir = dir.path();
  o.frames = 1200;
  o.quiet = true;
  headless::Runner runner(o);
  std::string error;
  ASSERT_TRUE(runner.loadScript(kScript, &error)) << error;
  std::vector<Seen> seen;
  for (int f = 2; f <= o.frames; ++f)
    runner.at(f, [&runner, &seen, f] { seen.push_back(look(runner.app().world(), f - 1)); });
  runner.at(496, [&runner] { hangBonusBall(runner.app().world()); });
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
  EXPECT_LT(seen[stepOne].frame, 100);
  EXPECT_EQ(seen[stepOne].score, 100);

  // The boss step: its shouts and its bar.
  const int boss = first([](const Seen& s) { return s.bossBar && s.shows("BOSS!"); });
  ASSERT_GE(boss, 0) << "the boss step is announced with its bar";
  EXPECT_EQ(seen[boss].stack, 40);

  // The quick row: the sixth bill strikes once; the power-up's grabs do not strike again.
  const int strike = first([](const Seen& s) { return s.damagedBlades > 0; });
  ASSERT_GE(strike, 0);
  EXPECT_EQ(seen[strike].chain, 5);
  EXPECT_EQ(seen[strike].damagedBlades, 1);
  int longest = 0;
  for (int f = seen[strike].frame; f < 480; ++f) {
    longest = std::max(longest, at(f).chain);
    EXPECT_EQ(at(f).damagedBlades, 1) << "frame " << f;
  }
  EXPECT_GT(longest, 8) << "the hand grabbed on by itself for a second";
  EXPECT_LT(at(470).stack, 30);

  // The near miss: 1000 on two lines, and the hand is still whole.
  const int nearMiss = first([](const Seen& s) { return s.shows("NEAR MISS!\n+$ 1000"); });
  ASSERT_GE(nearMiss, 0);
  EXPECT_EQ(seen[nearMiss].score - seen[nearMiss - 1].score, 1000);
  EXPECT_FALSE(seen[nearMiss].dead);

  // The bonus: every bill of the row pays 200 and no chain shout stays.
  EXPECT_FALSE(at(495).fever);
  EXPECT_TRUE(at(530).fever);
  EXPECT_EQ(at(530).score - at(495).score, 600);
  EXPECT_EQ(at(530).stack, at(495).stack - 3);
  for (int f = 500; f <= 530; ++f) EXPECT_FALSE(at(f).shows("WOW! x3")) << "frame " << f;
  EXPECT_TRUE(at(524).shows("+$ 200"));

  // The cut, under a falling blade.
  const int cut = first([](const Seen& s) { return s.dead; });
  ASSERT_GE(cut, 0);
  EXPECT_TRUE(seen[cut].bladeFalling);
  const int cutFrame = seen[cut].frame;
  const int finalScore = seen[cut].score;

  // The offer comes 1.5 s later and runs out 5 s after that.
  EXPECT_NE(at(cutFrame + 88).screen, "revive");
  EXPECT_EQ(at(cutFrame + 92).screen, "revive");
  EXPECT_EQ(at(cutFrame + 92 + 296).screen, "revive");
  EXPECT_EQ(at(cutFrame + 92 + 302).screen, "gameover");

  // The payout counts into both money values; 1.5 s later the scene reloads into the missions panel.
  EXPECT_EQ(at(999).money, 0);
  EXPECT_EQ(at(1001).money, finalScore);
  EXPECT_EQ(at(1001).total, finalScore);
  EXPECT_EQ(at(1085).screen, "gameover");
  EXPECT_EQ(at(1095).screen, "missions");
  EXPECT_EQ(at(1095).step, 1) << "a fresh controller";

  const eng::Json& prefs = dump.get("prefs");
  EXPECT_EQ(prefs.get("bestScore").asNumber(), finalScore);
  EXPECT_EQ(prefs.get("bestRound").asNumber(), 2);
  EXPECT_EQ(prefs.get("currentMoney").asNumber(), finalScore);
  EXPECT_EQ(prefs.get("totalMoney").asNumber(), finalScore);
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
  EXPECT_EQ(state.get("money").asNumber(), finalScore);
}

}  // namespace
