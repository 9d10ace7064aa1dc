// Setting up a step's guillotine: bills, blades, placement, leftovers, tables.
#include <gtest/gtest.h>

#include <set>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "run/round_steps.h"
#include "tests/hazards/guillotine_fixture.h"

using core::gameSession;
using hazards::GuillotineController;

namespace {

using hazards_test::GuillotineGame;

using GuillotineAssembly = GuillotineGame;

// Checks what ResetGuillotine builds for a given round and step: the number of bills and blades,
// the boss, the fall patterns, the table pieces and the leftovers of earlier steps. Most tests
// call reset from the fixture and read the controller's fields straight away; those about the
// final position or running blades bring the guillotine in first. Pattern tests also call
// ConfigurePeriods on single blades and follow the state they share through the game session.
// Where a draw is random, the reset or the draw is repeated and the range of results is checked.
TEST_F(GuillotineAssembly, BillsPerOrdinaryStep) {
  // The count is 2 * step - 1 up to step 5, which gives 9. Step 6 would give 11, so the cap of 10
  // applies from there on.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 3}, {3, 5}, {5, 9}, {6, 10}, {7, 10}, {30, 10}};
  for (auto [step, bills] : cases) {
    reset(1, step);
    EXPECT_EQ(g->bucksAmount, bills) << "step " << step;
    EXPECT_EQ(g->blades.size(), 1u);
  }
}

TEST_F(GuillotineAssembly, BossStepsHaveTwoOrThreeBladesAndTwentyBillsPerExtraBlade) {
  // The blade count is drawn anew by each reset. Collecting the counts in a set shows both that
  // nothing but 2 or 3 turns up and that both do.
  std::set<std::size_t> seen;
  for (int i = 0; i < 40; ++i) {
    reset(1, 4, true);
    const std::size_t n = g->blades.size();
    seen.insert(n);
    // Only blades beyond the first count: two blades give 20 bills and three give 40.
    EXPECT_EQ(g->bucksAmount, n == 2 ? 20 : 40);
    // This one is an ASSERT because bossId is used below as an index into bossNames, where a
    // negative value would read out of bounds.
    ASSERT_GE(g->bossId, 0);
    EXPECT_LT(g->bossId, static_cast<int>(g->guillotinePrefabs.size()));
    EXPECT_EQ(gc->roundSteps()->bossName()->text, g->bossNames[static_cast<std::size_t>(g->bossId)]);
  }
  EXPECT_EQ(seen, (std::set<std::size_t>{2, 3}));
}

TEST_F(GuillotineAssembly, BossBladesStandApartAlongTheTable) {
  reset(1, 8, true, 3);
  // Step 8 lies seven distances past the first step, and the blades carry that offset in local z.
  // Without it the spacing is 0.6: -0.5, 0.1, 0.7 for three blades and -0.25, 0.35 for two.
  const float offset = 7 * GuillotineController::BetweenDistance;
  const float expected[] = {-0.5f, 0.1f, 0.7f};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(g->blades[i]->root()->localPosition().z - offset, expected[i], 1e-4f);
  reset(1, 8, true, 2);
  EXPECT_NEAR(g->blades[0]->root()->localPosition().z - offset, -0.25f, 1e-4f);
  EXPECT_NEAR(g->blades[1]->root()->localPosition().z - offset, 0.35f, 1e-4f);
}

TEST_F(GuillotineAssembly, EveryStepsGuillotineLandsInTheSamePlace) {
  float bladeZ = 0;
  for (int k = 1; k <= 5; ++k) {
    reset(1, k);
    if (k == 1) {
      EXPECT_EQ(g->object().position(), GuillotineController::kStartPosition);
    }
    bringIn();
    // The root moves back by this offset while the blades and the movable base move forward by it
    // in local space, so the two cancel. At step 3 the root stands two distances further back and
    // the blade two further forward, and the blade's world z is that of step 1.
    const float offset = static_cast<float>(k - 1) * GuillotineController::BetweenDistance;
    EXPECT_NEAR(g->object().position().z, -offset - 3.2f, 1e-3f) << "step " << k;
    EXPECT_NEAR(g->blades[0]->root()->localPosition().z, offset, 1e-4f);
    EXPECT_NEAR(g->baseMovable->localPosition().z, offset, 1e-4f);
    const float z = g->blade->object().position().z;
    if (k == 1) bladeZ = z;
    EXPECT_NEAR(z, bladeZ, 1e-3f) << "step " << k;
    g->Hide();
  }
}

TEST_F(GuillotineAssembly, LeftoversStayBelowTenAndOldOnesAreDestroyed) {
  std::vector<eng::Ref<eng::Object>> everyLeftover;
  // A leftover can stay listed over several steps, so it is recorded only the first time;
  // otherwise the total below would count it again.
  auto remember = [&](const eng::Ref<eng::Object>& c) {
    for (auto& known : everyLeftover)
      if (known == c) return;
    everyLeftover.push_back(c);
  };
  for (int k = 1; k <= 14; ++k) {
    reset(1, k);
    EXPECT_LT(g->copies.size(), GuillotineController::kMaxCopies) << "step " << k;
    for (auto& c : g->copies) remember(c);
    app.frames(1);
    for (auto& c : g->copies) EXPECT_TRUE(c) << "a listed leftover is alive at step " << k;
  }
  std::size_t alive = 0;
  // A reference turns false once its object is destroyed, so this counts the survivors among the
  // 53 recorded leftovers, which must be just those still listed.
  for (auto& c : everyLeftover) alive += c ? 1 : 0;
  EXPECT_EQ(alive, g->copies.size()) << "leftovers dropped from the list are destroyed";
  // Each step from the second leaves its old guillotine and copies of its tables, lines and blood pool.
  EXPECT_EQ(everyLeftover.size(), 1 + 13 * 4u);
}

TEST_F(GuillotineAssembly, ExtraTablePieceFromRoundThreeOnOrdinarySteps) {
  struct Case {
    int round;
    bool boss;
    int shown;
  };
  const Case cases[] = {{1, false, 1}, {2, false, 1}, {3, false, 2}, {6, false, 2},
                        {3, true, 1},  {5, true, 1},  {1, true, 1}};
  for (const Case& c : cases) {
    for (int i = 0; i < 10; ++i) {
      reset(c.round, 4, c.boss);
      eng::Object* tables = g->_guillotineTables.get();
      ASSERT_NE(tables, nullptr);
      ASSERT_GT(tables->childCount(), 1u);
      int shown = 0;
      for (std::size_t j = 0; j < tables->childCount(); ++j) shown += tables->child(j)->activeSelf() ? 1 : 0;
      EXPECT_EQ(shown, c.shown) << "round " << c.round << (c.boss ? " boss" : "");
      // Piece 0 is shown in each case. Where the count is 1 it is therefore the only piece, and
      // from round three an ordinary step adds one other to it.
      EXPECT_TRUE(tables->child(0)->activeSelf());
    }
  }
}

TEST_F(GuillotineAssembly, OrdinaryBladeTakesThePatternOfItsStep) {
  const std::pair<int, std::size_t> cases[] = {{1, 1}, {2, 2}, {5, 3}, {9, 4}, {15, 5}, {16, 6}, {40, 6}};
  for (auto [step, falls] : cases) {
    reset(1, step);
    // Patterns are indexed from 0 and stop at index 15, so steps 16 and 40 share the last one with
    // its six falls.
    EXPECT_EQ(gameSession(app.world()).selectedPeriod, std::min(step, 16) - 1);
    EXPECT_EQ(g->blade->_defaultPeriods.size(), falls) << "step " << step;
    // Only a positive entry makes the blade fall, so with no zero or negative entries the size of
    // the list equals the number of falls.
    for (int e : g->blade->_defaultPeriods) EXPECT_GT(e, 0);
  }
}

TEST_F(GuillotineAssembly, BossPatternDrawBoundByRound) {
  reset(1, 4, true);
  hazards::BladeController& b = *g->blades.front();
  const std::pair<int, int> cases[] = {{1, 4}, {2, 5}, {3, 7}, {4, 8}, {5, 10}, {9, 10}};
  for (auto [round, bound] : cases) {
    // The round is saved as well as passed, so the stored value and the argument agree during the
    // draw.
    core::keys::round.write(app.prefs(), round);
    int highest = -1;
    for (int i = 0; i < 300; ++i) {
      // A counter of 0 makes the call draw a new pattern; left at 1, the blade would take a lane
      // of the pattern already shared.
      gameSession(app.world()).lockEditingPeriod = 0;
      b.ConfigurePeriods(round, 4, i % 2, 0);
      ASSERT_LT(gameSession(app.world()).selectedPeriod, bound);
      highest = std::max(highest, gameSession(app.world()).selectedPeriod);
    }
    // The bound itself is never drawn, but the index just below it must turn up within the 300
    // draws, for both values of the third argument mixed together.
    EXPECT_EQ(highest, bound - 1) << "round " << round;
  }
}

TEST_F(GuillotineAssembly, ThirdBladeOfATwoLanePatternDrawsASecondPattern) {
  reset(1, 4, true, 3);
  auto& blades = g->blades;
  // The counter tells how many blades have taken from the shared pattern. With two lanes, the
  // first blade draws and leaves 1, the second takes a lane and wraps it to 0, and the third finds
  // 0 and draws again.
  gameSession(app.world()).lockEditingPeriod = 0;
  blades[0]->ConfigurePeriods(1, 4, 0, 0);
  ASSERT_EQ(gameSession(app.world()).sharedBoss.size(), 2u);
  EXPECT_EQ(gameSession(app.world()).lockEditingPeriod, 1);
  const auto firstPattern = gameSession(app.world()).sharedBoss;
  blades[1]->ConfigurePeriods(1, 4, 0, 1);
  EXPECT_EQ(gameSession(app.world()).lockEditingPeriod, 0);
  EXPECT_EQ(gameSession(app.world()).sharedBoss, firstPattern);
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(blades[i]->_defaultPeriods == firstPattern[0] ||
                blades[i]->_defaultPeriods == firstPattern[1]);
  // The third blade finds the counter wrapped and draws anew, with its own group.
  blades[2]->ConfigurePeriods(1, 4, 1, 2);
  ASSERT_EQ(gameSession(app.world()).sharedBoss.size(), 3u);
  EXPECT_EQ(gameSession(app.world()).lockEditingPeriod, 1);
  bool isALane = false;
  for (const auto& lane : gameSession(app.world()).sharedBoss)
    isALane = isALane || lane == blades[2]->_defaultPeriods;
  EXPECT_TRUE(isALane);
}

TEST_F(GuillotineAssembly, NearMissWithinNinePhysicsStepsOfAFall) {
  reset(1, 1);
  EXPECT_FALSE(g->WasNearMiss()) << "no near miss before the first fall";
  for (int steps = 0; steps <= 12; ++steps) {
    // Each fall restarts the count, so every pass measures only its own steps. Zero steps is not
    // yet a near miss, 1 to 9 are, and 10 to 12 are too late.
    g->BladeStarted();
    for (int i = 0; i < steps; ++i) g->onFixedUpdate();
    EXPECT_EQ(g->WasNearMiss(), steps >= 1 && steps <= 9) << steps << " steps";
  }
}

TEST_F(GuillotineAssembly, CrowdScrollsOneStepPerAppearanceAndLoops) {
  reset(1, 1);
  gc->crowdLoopStep = 0;
  gc->crowdScrollStep = 2;
  // The step climbs to crowdScrollStep and then goes back to 1, not to 0, so 0 appears only as the
  // starting value.
  const int expected[] = {1, 2, 1, 2, 1};
  for (int e : expected) {
    g->Appear();
    EXPECT_EQ(gc->crowdLoopStep, e);
  }
  EXPECT_EQ(gc->background->localPosition(), (eng::Vec3{8, 0, 0}));
}

TEST_F(GuillotineAssembly, ReallyDisableRewindsTheTimelinesUnlessExploded) {
  // Step 1 has a single entry, where the first and last index are the same and a rewind could not
  // be seen; a longer pattern is needed.
  reset(1, 3);
  bringIn(90);
  hazards::BladeController& b = *g->blade;
  ASSERT_TRUE(b.bladeActive);
  g->ReallyDisableBlades();
  EXPECT_FALSE(b.bladeActive);
  EXPECT_EQ(b._period, 0);
  // The counter rests on the last entry with no frames left in it, so the next advance wraps round
  // to the first entry.
  EXPECT_EQ(b._periodCounter, static_cast<int>(b._defaultPeriods.size()) - 1);
  b.Boom();
  b._periodCounter = 0;
  g->ReallyDisableBlades();
  EXPECT_EQ(b._periodCounter, 0);
}

}  // namespace
