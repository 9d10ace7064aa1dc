// Quests: the reward kind and text; the reward giver pays levels, items and
// money in its order through the level bar, the unlock keys and the money path.
#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/progress_controller.h"
#include "progression/quest.h"
#include "progression/reward_giver.h"
#include "tests/support/game_fixture.h"

namespace keys = core::keys;
using progression::Quest;

namespace {

// Checks how a quest names its reward and how the reward giver pays it in the real game scene. A
// reward left at zero or as an empty string counts as absent. The giver is reached through the
// controller, where it registers during the start of the scene. It pays levels first and money
// afterwards, because a level reward resets the total to an exact sum and would wipe out money
// added before it.
Quest quest(int money, int levels, const std::string& item) {
  Quest q;
  q.moneyReward = money;
  q.levelReward = levels;
  q.itemReward = item;
  return q;
}

TEST(QuestReward, KindAndTextFollowTheFirstRewardFound) {
  struct Case {
    int money, levels;
    const char* item;
    int type;
    const char* text;
  } cases[] = {{5000, 2, "", Quest::kMoney, "$5000"},
               {0, 2, "Shirts_3", Quest::kLevel, "2 LVL"},
               {0, 0, "Shirts_3", Quest::kItem, "Exclusive Item"},
               {0, 0, "", Quest::kNone, "Unknow"},
               {-100, 0, "", Quest::kMoney, "$-100"}};
  // Money wins over levels and levels over an item, so a quest with 5000 and two levels is shown
  // as money only. Any amount other than zero counts, which is why -100 is still a money reward.
  for (const Case& c : cases) {
    const Quest q = quest(c.money, c.levels, c.item);
    EXPECT_EQ(q.GetRewardType(), c.type) << c.text;
    EXPECT_EQ(q.GetRewardTxt(), c.text);
  }
}

TEST(QuestCondition, StartsWithNoProgress) {
  const progression::QuestCondition c;
  EXPECT_EQ(c.progression, 0);
  EXPECT_EQ(static_cast<int>(progression::QuestCondition::Type::MoneyRun), 6);
}

class RewardGame : public ::testing::Test {
 protected:
  void SetUp() override {
    gc = &app.untilGameScene();
    app.frames(2);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to use an
    // empty giver.
    ASSERT_TRUE(gc->rewardGiver) << "the giver registers itself with the controller";
  }
  test::GameApp app;
  run::GameController* gc = nullptr;
};

TEST_F(RewardGame, LevelsArePaidBeforeTheMoney) {
  // From level 1 with nothing earned: two levels set the total to the cost of
  // levels 2 and 3; the money then adds to that total instead of being dropped.
  gc->rewardGiver->GiveReward(quest(5000, 2, ""));
  auto& prefs = app.prefs();
  EXPECT_EQ(keys::level.read(prefs), 3);
  // The costs of levels 2 and 3 are 100000 each, and the 5000 come on top. Paid in the other
  // order, the level reward would have left 200000.
  EXPECT_EQ(keys::totalMoney.read(prefs), 205000);
  EXPECT_EQ(gc->wallet().balance(), 5000);
  EXPECT_EQ(keys::currentMoney.read(prefs), 5000);
  EXPECT_EQ(gc->wallet().total(), 205000);
}

TEST_F(RewardGame, AnItemIsUnlockedAndNothingIsWorn) {
  gc->rewardGiver->GiveReward(quest(0, 0, "Accessories_7"));
  auto& prefs = app.prefs();
  EXPECT_EQ(keys::itemUnlocked("Accessories_7").read(prefs), 1);
  // Unlocking writes only the item's own key; what is worn in each slot remains the default.
  for (const core::ItemKind& kind : core::kItemKinds)
    EXPECT_EQ(keys::currentItem(kind.type).read(prefs), "Default");
  EXPECT_EQ(gc->wallet().balance(), 0);
}

TEST_F(RewardGame, ALevelRewardShoutsAndEmptiesTheBar) {
  gc->rewardGiver->GiveLevel(1);
  app.frames(1);
  EXPECT_EQ(keys::level.read(app.prefs()), 2);
  progression::ProgressController& pc = *gc->progressController;
  // A rewarded level leaves the bar at 0, not at the 0.2 that Setup would show for level 2.
  EXPECT_FLOAT_EQ(pc.progressTarget->value(), 0.0f);
  EXPECT_FLOAT_EQ(pc.progressAnimated->value(), 0.0f);
  // The text shows 2 / 10 + 1, so it stays at 1 until level 10.
  EXPECT_EQ(pc.levelField->text, "1");
}

TEST_F(RewardGame, MoneyTakesTheWholeMoneyPath) {
  gc->rewardGiver->GiveMoney(1234);
  EXPECT_EQ(gc->wallet().balance(), 1234);
  EXPECT_EQ(gc->wallet().total(), 1234);
  // The stored total must follow at once, with no frame run in between.
  EXPECT_EQ(keys::totalMoney.read(app.prefs()), 1234);
}

}  // namespace
