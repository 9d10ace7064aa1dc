// The daily features' content: the mission lists and the daily rewards as a
// designer wrote them, and the scene's wiring of both panels and the menu.
#include "content/daily_content.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/daily/daily_fixture.h"

using progression::Quest;

namespace {

using T = progression::QuestCondition::Type;

// A shop item id: a page subtitle, "_" and an index.
bool isItemId(const std::string& id) {
  // "Arms_12" splits at 4 into page "Arms" and index "12". Splitting at the last underscore leaves
  // the index as the final part, and an empty page or index, as in "Arms_", is refused.
  const auto cut = id.rfind('_');
  if (cut == std::string::npos || cut == 0 || cut + 1 == id.size()) return false;
  for (std::size_t i = cut + 1; i < id.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(id[i]))) return false;
  const std::string page = id.substr(0, cut);
  // The skins' page is not accepted, so a prize such as "Boss rewards_3" fails the check.
  return page == "Arms" || page == "Shirts" || page == "Accessories";
}

// Uses non-fatal checks, so one run reports each fault of a mission; list tells which list it came
// from.
void expectPlayable(const content::MissionDesign& m, const std::string& list) {
  EXPECT_FALSE(m.description.empty()) << list;
  EXPECT_GE(m.goal, 1) << list << ": " << m.description;
  // The reward kind is taken from the built quest, so the conversion from design to quest is
  // tested along with the design.
  const Quest q = content::makeQuest(m);
  EXPECT_NE(q.GetRewardType(), Quest::kNone) << list << ": " << m.description << " pays nothing";
  if (!m.prize.item.empty()) {
    EXPECT_TRUE(isItemId(m.prize.item)) << m.prize.item;
  }
}

TEST(DailyContent, TheMissionListsCoverEveryConditionAndEveryRewardKind) {
  const auto& starting = content::startingMissionDesigns();
  const auto& tier1 = content::tier1MissionDesigns();
  // These are minimums, so a designer can add missions without touching the test.
  EXPECT_GE(starting.size(), 3u);
  EXPECT_GE(tier1.size(), 12u);
  for (const auto& m : starting) expectPlayable(m, "starting");
  std::set<T> types;
  std::set<int> kinds;
  std::set<std::string> descriptions;
  for (const auto& m : tier1) {
    expectPlayable(m, "tier 1");
    types.insert(m.type);
    kinds.insert(content::makeQuest(m).GetRewardType());
    // The insert reports false for a text already in the set, which catches two missions a player
    // could not tell apart.
    EXPECT_TRUE(descriptions.insert(m.description).second) << "two missions read \"" << m.description << "\"";
  }
  // The set counts distinct types. Adding a condition type means raising this number and writing a
  // tier 1 mission for it, since the starting list does not count here.
  EXPECT_EQ(types.size(), 7u) << "every condition type has a mission";
  // An exact match: a missing kind fails, and so does a new one that is not listed here.
  EXPECT_EQ(kinds, (std::set<int>{Quest::kMoney, Quest::kLevel, Quest::kItem}));
}

TEST(DailyContent, AWeekOfDailyRewardsPaysMoneyLevelsAndAnItem) {
  const auto& prizes = content::dailyRewardPrizes();
  EXPECT_GE(prizes.size(), 7u);
  std::set<int> kinds;
  const auto quests = content::makeRewardQuests(prizes);
  for (const Quest& q : quests) {
    EXPECT_NE(q.GetRewardType(), Quest::kNone) << q.description;
    kinds.insert(q.GetRewardType());
    // Only quests that carry an item have an id to check; money and level rewards leave it empty.
    if (!q.itemReward.empty()) {
      EXPECT_TRUE(isItemId(q.itemReward)) << q.itemReward;
    }
  }
  EXPECT_EQ(kinds, (std::set<int>{Quest::kMoney, Quest::kLevel, Quest::kItem}));
}

TEST(DailyContent, ThePanelsAndTheMenuButtonsAreWired) {
  dailytest::DailyGame game;
  // Returns "(missing)" when the parent, the child or its button is absent, so a broken layout
  // shows up as a readable mismatch instead of a crash.
  auto op = [&](eng::Object* parent, const char* child) -> std::string {
    eng::Object* o = parent ? parent->findChild(child) : nullptr;
    auto* b = o ? o->getComponent<eng::ui::Button>() : nullptr;
    return b ? b->operationName : std::string("(missing)");
  };
  eng::Object* menu = game.gc().menuUI.get();
  // Operations are stored as text in the form Class.Method, so renaming a handler means changing
  // the scene's wiring and these strings together.
  EXPECT_EQ(op(menu, "MissionsButton"), "DailyMissions.OnShowPanel");
  EXPECT_EQ(op(menu, "DailyButton"), "DailyRewards.OnShowDaily");
  daily::DailyMissions& dm = game.missions();
  daily::DailyRewards& dr = game.rewards();
  EXPECT_EQ(op(dm.panel.get(), "CloseButton"), "DailyMissions.OnClosePanel");
  EXPECT_EQ(op(dm.panel.get(), "NewMissionsButton"), "GameController.AcceptNewMissions");
  EXPECT_EQ(op(dr.panel.get(), "CloseButton"), "DailyRewards.OnCloseDaily");
  // The tag must sit under the menu itself, not merely exist.
  EXPECT_TRUE(dm.uiTag && dm.uiTag->isChildOf(*menu));
  EXPECT_TRUE(dr.uiTag && dr.uiTag->isChildOf(*menu));
  EXPECT_TRUE(dm.remainingMissionsMain && dr.remainingTimerMain);
  for (int k = 0; k < 3; ++k) {
    const auto& slot = dm.slot(k);
    EXPECT_TRUE(slot.descText && slot.rewardText && slot.progText && slot.rewardImg && slot.slider &&
                slot.particles)
        << "slot " << k;
  }
  EXPECT_TRUE(dm.buyParticleL && dm.buyParticleR);
  // Compares only the counts, which shows that the scene took over the whole list and dropped no
  // mission.
  EXPECT_EQ(dm.startingMissions.size(), content::startingMissionDesigns().size());
  EXPECT_EQ(dm.tier1Missions.size(), content::tier1MissionDesigns().size());

  // Fatal, because the loop below uses one index for both lists.
  ASSERT_EQ(dr.dayButtons.size(), dr.rewards.size()) << "one button a day";
  for (std::size_t i = 0; i < dr.dayButtons.size(); ++i) {
    eng::Object& day = dr.dayButtons[i]->object();
    EXPECT_FALSE(dr.dayButtons[i]->interactable()) << "the calendar only shows";
    // Days are shown from 1 while the index starts at 0, so the first button reads "DAY 1".
    EXPECT_EQ(day.findChild("DayName")->getComponent<eng::ui::Text>()->text, "DAY " + std::to_string(i + 1));
    // The label must equal the text the reward itself produces, so button i has to show reward i.
    EXPECT_EQ(day.findChild("Prize")->getComponent<eng::ui::Text>()->text, dr.rewards[i].GetRewardTxt());
  }
}

}  // namespace
