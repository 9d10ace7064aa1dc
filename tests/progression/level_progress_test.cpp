// Level costs and thresholds, levels taken from the stored total, tiers and
// their flag, levels given as rewards, and the bar's animation and pop.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/log.h"
#include "tests/progression/progress_fixture.h"

using progression::ProgressController;

namespace {

using test::LevelBar;

// Checks levels, tiers and rewards on a small level bar whose stored level and total are written
// before it is created. Setup reads the stored state, takes every level the total covers and sets
// the bar; SetPlayerTitle shows the tier; RewardLevel changes the stored level and total, and a
// later Setup shows the result. The bar's target is the last digit of the level in tenths, plus a
// tenth times the share of the current level's cost already earned. The tier is the level divided
// by ten, and the number shown is one more than that.
int logLinesWith(const eng::LogCapture& log, const std::string& needle) {
  return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [&](const eng::LogLine& l) {
    return l.text.find(needle) != std::string::npos;
  }));
}

TEST(ProgressCost, RisesInStepsWithTheLevel) {
  struct Case {
    int level;
    int cost;
  } cases[] = {{1, 100000},   {3, 100000},    {4, 200000},    {11, 200000},      {12, 300000},  {32, 300000},
               {33, 400000},  {89, 400000},   {90, 500000},   {243, 500000},     {244, 600000}, {664, 600000},
               {665, 700000}, {1807, 700000}, {1808, 800000}, {INT_MAX, 2100000}};
  // The cases up to level 1807 come in pairs, the first and last level of one price: levels 4 to
  // 11 cost 200000 each, and level 12 is the first at 300000.
  for (const Case& c : cases) EXPECT_EQ(ProgressController::getLevelCost(c.level), c.cost) << c.level;
}

TEST(ProgressCost, ThresholdIsTheSumOfTheLevelsBelow) {
  struct Case {
    int level;
    long long threshold;
  } cases[] = {{1, 0},          {2, 100000},      {4, 300000},      {5, 500000},       {10, 1500000},
               {12, 1900000},   {20, 4300000},    {30, 7300000},    {33, 8200000},     {90, 31000000},
               {100, 36000000}, {244, 108000000}, {665, 360600000}, {INT_MAX, INT_MAX}};
  // Level 5 needs levels 1 to 3 at 100000 and level 4 at 200000, together 500000. The highest
  // level's threshold is held at INT_MAX, so it still fits the int in which the total is stored.
  for (const Case& c : cases) EXPECT_EQ(ProgressController::thresholdOf(c.level), c.threshold) << c.level;
}

TEST(ProgressCost, DamagedLevelsNeverCostNothing) {
  // A level of 0 or below read from damaged data would otherwise be taken for free, forever.
  EXPECT_EQ(ProgressController::getLevelCost(0), 100000);
  EXPECT_EQ(ProgressController::getLevelCost(-5), 100000);
  LevelBar bar(0, 50000);
  bar.pc->Setup(false);
  EXPECT_EQ(bar.pc->_level(), 1);
  // The stored 0 is treated as level 1: one tenth for the level, and half of its 100000 adds 0.05.
  EXPECT_FLOAT_EQ(bar.target(), 0.1f + 0.05f);
}

TEST(ProgressLevels, FreshInstallIsLevelOneWithATenthOfTheBar) {
  LevelBar bar;
  bar.pc->Setup(false);
  EXPECT_EQ(bar.pc->_level(), 1);
  EXPECT_EQ(bar.pc->levelField->text, "1");
  EXPECT_FLOAT_EQ(bar.target(), 0.1f);
  // Without animation both sliders are at the target at once, with no frame in between.
  EXPECT_FLOAT_EQ(bar.animated(), 0.1f);
  bar.pc->SetPlayerTitle();
  EXPECT_EQ(bar.pc->tier, 0);
  EXPECT_EQ(bar.pc->playerTitle->text, "Tier 0");
}

TEST(ProgressLevels, AnExactCostTakesTheLevelAndOneLessDoesNot) {
  struct Case {
    int total;
    int level;
    float bar;
  } cases[] = {{100000, 2, 0.2f}, {99999, 1, 0.1f + 0.099999f}, {150000, 2, 0.25f}};
  // With 150000 the first 100000 reach level 2, and the other 50000 are half of its cost, so the
  // bar stands at 0.2 + 0.05.
  for (const Case& c : cases) {
    LevelBar bar(1, c.total);
    bar.pc->Setup(false);
    EXPECT_EQ(bar.storedLevel(), c.level) << c.total;
    EXPECT_NEAR(bar.target(), c.bar, 1e-6f) << c.total;
  }
}

TEST(ProgressLevels, SeveralLevelsAreTakenOneByOne) {
  eng::LogCapture log;
  LevelBar bar(1, 500000);  // the threshold of level 5
  bar.pc->Setup(false);
  EXPECT_EQ(bar.storedLevel(), 5);
  // Taking a level subtracts nothing from the total, so all four reports, from level 1 up to level
  // 5, carry the same 500000.
  EXPECT_EQ(logLinesWith(log, "GetProgress : level up, total remaining = 500000"), 4)
      << "one report per level";
  EXPECT_FLOAT_EQ(bar.target(), 0.5f);
}

TEST(ProgressLevels, LevelNineToTenStartsATier) {
  // Level 9 with money for level 10 and half of level 10's cost toward 11.
  LevelBar bar(9, static_cast<int>(ProgressController::thresholdOf(10)) + 100000);
  // Showing the title first puts the tier at 0, so Setup has a real change from 0 to 1 to notice.
  bar.pc->SetPlayerTitle();
  ASSERT_EQ(bar.pc->tier, 0);
  ASSERT_FALSE(bar.newTier());
  bar.pc->Setup(false);
  EXPECT_EQ(bar.storedLevel(), 10);
  EXPECT_TRUE(bar.newTier());
  EXPECT_EQ(bar.pc->tier, 1);
  EXPECT_EQ(bar.pc->playerTitle->text, "Tier 1");
  EXPECT_EQ(bar.pc->levelField->text, "2");
  // Level 10 ends in 0 and gives no tenths, and 100000 of its 200000 gives half a tenth.
  EXPECT_FLOAT_EQ(bar.target(), 0.05f) << "the bar starts over with the money toward level 11";
}

TEST(ProgressLevels, LevelsTakenBeforeAnyTitleCelebrateOnlyATierReallyReached) {
  struct Case {
    int level, total;
    bool newTier;
    int tier;
  };
  for (const Case& c :
       {Case{1, 100000, false, 0}, Case{9, static_cast<int>(ProgressController::thresholdOf(10)), true, 1}}) {
    SCOPED_TRACE(c.level);
    LevelBar bar(c.level, c.total);
    // -1 means that no title has been shown yet. The step from -1 to 0 in the first case must not
    // count as a new tier, while going from level 9 to 10 must.
    ASSERT_EQ(bar.pc->tier, -1);
    bar.pc->Setup(false);
    EXPECT_EQ(bar.newTier(), c.newTier);
    EXPECT_EQ(bar.pc->tier, c.tier) << "the title is shown either way";
  }
}

TEST(ProgressLevels, ATotalBelowTheThresholdIsLoggedAndShowsTheLevelsTenth) {
  eng::LogCapture log;
  LevelBar bar(7, 100000);  // level 7 needs 900000
  bar.pc->Setup(false);
  EXPECT_TRUE(log.contains("Level higher than total moneyTxt earned, that should not be possible !"));
  EXPECT_EQ(bar.storedLevel(), 7) << "no level is taken";
  // The missing money does not pull the bar below the level's own tenths.
  EXPECT_FLOAT_EQ(bar.target(), 0.7f);
}

TEST(ProgressLevels, TitlesPastTheListKeepTheLastOne) {
  LevelBar bar(25);
  bar.pc->Setup(false);
  bar.pc->SetPlayerTitle();
  EXPECT_EQ(bar.pc->playerTitle->text, "Tier 2");
  // The stored level is changed behind the bar's back and the next Setup reads it again. Level 41
  // is tier 4, past the three titles of the fixture.
  core::keys::level.write(bar.world.prefs(), 41);
  bar.pc->Setup(false);
  bar.pc->SetPlayerTitle();
  EXPECT_EQ(bar.pc->tier, 4);
  EXPECT_EQ(bar.pc->playerTitle->text, "Tier 2") << "the title text stays";
  EXPECT_EQ(bar.pc->GetTitleStr(), "Tier 2") << "the screenshot still gets a title";
}

TEST(ProgressReward, LevelsPastTheTopStayAtTheTop) {
  // Stored levels at or near the largest stored value, as damaged or edited data can hold them.
  for (int level : {INT_MAX, INT_MAX - 1, INT_MAX - 2}) {
    SCOPED_TRACE(level);
    LevelBar bar(level, INT_MAX);
    bar.pc->Setup(false);
    bar.pc->SetPlayerTitle();
    // Three levels on top of any of these would overflow an int, so the level has to stop at
    // INT_MAX instead of turning negative.
    bar.pc->RewardLevel(3);
    EXPECT_EQ(bar.storedLevel(), INT_MAX);
    bar.pc->RewardLevel(INT_MAX);  // returns at once instead of looping through every level
    EXPECT_EQ(bar.storedLevel(), INT_MAX);
    EXPECT_EQ(bar.pc->_level(), INT_MAX);
    bar.pc->Setup(false);
    bar.pc->SetPlayerTitle();
    EXPECT_GT(bar.pc->tier, 2);
    // The shown number follows the usual rule even here: 2147483647 / 10 + 1 is 214748365.
    EXPECT_EQ(bar.pc->levelField->text, std::to_string(INT_MAX / 10 + 1));
    EXPECT_EQ(bar.pc->GetTitleStr(), "Tier 2");
    EXPECT_GE(bar.target(), 0.0f);
    EXPECT_LT(bar.target(), 1.0f);
  }
}

TEST(ProgressReward, OneLevelFromLevelThreeSetsTheTotalToFourHundredThousand) {
  LevelBar bar(3, 250000);
  bar.pc->RewardLevel(1);
  EXPECT_EQ(bar.storedLevel(), 4);
  // Level 3 starts at 200000 and level 4 costs 200000, which makes 400000. The 50000 already
  // earned toward level 4 are dropped.
  EXPECT_EQ(bar.storedTotal(), 400000);
  bar.pc->Setup(false);
  EXPECT_EQ(bar.storedLevel(), 4) << "the 100000 over the threshold is half of level 4's cost";
  EXPECT_FLOAT_EQ(bar.target(), 0.4f + 0.05f);
}

TEST(ProgressReward, NoLevelsStillDropTheMoneyTowardTheNext) {
  for (int levels : {0, -3}) {
    LevelBar bar(5, 650000);
    bar.pc->RewardLevel(levels);
    EXPECT_EQ(bar.storedLevel(), 5);
    // Level 5 starts at 500000, so the 150000 above it go even though no level is given; a
    // negative count acts like zero.
    EXPECT_EQ(bar.storedTotal(), 500000) << levels;
  }
}

TEST(ProgressReward, ManyLevelsTakeEachLevelAndItsCost) {
  LevelBar bar(1);
  bar.pc->RewardLevel(10);
  EXPECT_EQ(bar.storedLevel(), 11);
  // Each step adds the cost of the level reached: levels 2..11.
  long long expected = 0;
  // Levels 2 and 3 add 200000 and levels 4 to 11 add 1600000, so the total is 1800000. That is
  // 100000 above the threshold of level 11, because the costs added are those of the levels
  // reached, not of the levels left.
  for (int level = 2; level <= 11; ++level) expected += ProgressController::getLevelCost(level);
  EXPECT_EQ(bar.storedTotal(), expected);
  EXPECT_TRUE(bar.newTier());
}

TEST(ProgressBar, FillsTowardTheTargetAndJumpsDown) {
  LevelBar bar(1, 50000, 1);
  bar.pc->Setup(true);
  EXPECT_FLOAT_EQ(bar.target(), 0.15f) << "the target jumps at once";
  EXPECT_LT(bar.animated(), 0.15f);
  bar.frames(3);
  EXPECT_GT(bar.animated(), 0.0f);
  EXPECT_LT(bar.animated(), 0.15f) << "one bar a second fills 0.15 in about nine frames";
  // Together with the earlier frames this is more than the nine needed, and the exact comparison
  // shows that the fill ends on the target without passing it.
  bar.frames(10);
  EXPECT_FLOAT_EQ(bar.animated(), 0.15f);
  // A lower target (a reward that empties the bar) is reached in one step.
  bar.world.routines();
  bar.pc->startRoutine(bar.pc->AnimateLevelUp(0));
  bar.frames(1);
  EXPECT_FLOAT_EQ(bar.animated(), 0.0f);
  EXPECT_FLOAT_EQ(bar.target(), 0.0f);
}

TEST(ProgressBar, ANewerAnimationReplacesTheOneInProgress) {
  LevelBar bar(1, 90000, 1);
  bar.pc->Setup(true);
  bar.frames(2);
  bar.pc->startRoutine(bar.pc->AnimateLevelUp(0));
  // The older fill toward 0.19 would need about twelve frames in all, so after 22 it would show if
  // it were still running.
  bar.frames(20);
  EXPECT_FLOAT_EQ(bar.animated(), 0.0f) << "the older fill does not climb back";
}

TEST(ProgressBar, SetupWithoutAnimationPopsAndRelaxes) {
  LevelBar bar;
  bar.pc->Setup(false);
  EXPECT_EQ(bar.pc->object().localScale(), eng::Vec3::one() * 1.25f);
  bar.frames(1);
  const float afterOne = bar.pc->object().localScale().x;
  EXPECT_LT(afterOne, 1.25f);
  EXPECT_GT(afterOne, 1.0f);
  // Two seconds are enough for the pop to end, and the exact comparison needs the scale to land on
  // one, not just come close.
  bar.frames(120);
  EXPECT_EQ(bar.pc->object().localScale(), eng::Vec3::one());
}

TEST(ProgressBar, TheDebugSwitchGivesOneLevel) {
  LevelBar bar(2, 100000);
  bar.pc->_cheatLvlUp = true;
  bar.frames(1);
  // The switch turns itself off in the frame that uses it, so one setting gives one level and not
  // one in each frame.
  EXPECT_FALSE(bar.pc->_cheatLvlUp);
  EXPECT_EQ(bar.storedLevel(), 3);
  // Level 2 starts at 100000, and the cost of level 3 adds another 100000.
  EXPECT_EQ(bar.storedTotal(), 200000);
}

}  // namespace
