// The daily features' scene content: the two mission lists, the login
// rewards of each day, the look of both panels and the menu's two buttons.
// Everything a designer tunes is in the tables below.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "progression/quest.h"

namespace run {
class GameController;
}  // namespace run

namespace content {

// The daily panels' names (built with the scene, inactive while closed).
inline constexpr const char* kMissionsPanelName = "DailyMissionsPanel";
inline constexpr const char* kRewardsPanelName = "DailyRewardsPanel";

// What a mission or a day pays: money, levels and a shop item id (0 or "" for none).
struct Prize {
  int money;
  int levels;
  std::string item;
};
inline Prize money(int amount) { return {amount, 0, ""}; }
inline Prize levels(int count) { return {0, count, ""}; }
inline Prize item(std::string id) { return {0, 0, std::move(id)}; }

// One mission as a designer writes it: what to count, the goal, the text shown and the prize.
struct MissionDesign {
  progression::QuestCondition::Type type;
  int goal;
  std::string description;
  Prize prize;
};

// The first missions a player ever gets are the first three, in order.
inline const std::vector<MissionDesign>& startingMissionDesigns() {
  using T = progression::QuestCondition::Type;
  static const std::vector<MissionDesign> list{
      {T::Play, 1, "Play a run", money(500)},
      {T::MoneyRun, 1000, "Earn $1,000 in one run", money(1000)},
      {T::RoundRun, 3, "Reach round 3", levels(1)},
  };
  return list;
}

// Once three missions have been claimed, each set is three of these, drawn at random.
inline const std::vector<MissionDesign>& tier1MissionDesigns() {
  using T = progression::QuestCondition::Type;
  static const std::vector<MissionDesign> list{
      {T::Money, 5000, "Earn $5,000", money(2000)},
      {T::Money, 20000, "Earn $20,000", levels(2)},
      {T::Level, 1, "Gain a level", money(1500)},
      {T::Level, 3, "Gain 3 levels", item("Shirts_5")},
      {T::Shop, 1, "Unlock an item in the shop", money(2500)},
      {T::Shop, 2, "Unlock 2 items in the shop", levels(1)},
      {T::Play, 3, "Play 3 runs", money(1000)},
      {T::Play, 10, "Play 10 runs", item("Accessories_6")},
      {T::Boss, 1, "Beat a boss", money(3000)},
      {T::Boss, 3, "Beat 3 bosses", item("Arms_8")},
      {T::RoundRun, 5, "Reach round 5", money(2000)},
      {T::RoundRun, 9, "Reach round 9", levels(2)},
      {T::MoneyRun, 3000, "Earn $3,000 in one run", money(2500)},
      {T::MoneyRun, 8000, "Earn $8,000 in one run", item("Shirts_7")},
  };
  return list;
}

// The login reward of each day of the calendar, from day 1; after the last day it starts over.
inline const std::vector<Prize>& dailyRewardPrizes() {
  static const std::vector<Prize> list{
      money(500), money(1000), levels(1), money(2500), levels(2), money(5000), item("Arms_11"),
  };
  return list;
}

progression::Quest makeQuest(const MissionDesign& design);
std::vector<progression::Quest> makeQuests(const std::vector<MissionDesign>& designs);
// The daily rewards as quests: only their reward part counts.
std::vector<progression::Quest> makeRewardQuests(const std::vector<Prize>& prizes);

namespace daily_look {
inline constexpr eng::Color kSlot{0.18f, 0.21f, 0.3f, 1};
inline constexpr eng::Color kHeader{0.85f, 0.6f, 0.12f, 1};
inline constexpr eng::Color kBarBack{0.1f, 0.11f, 0.15f, 1};
inline constexpr eng::Color kBarFill{0.27f, 0.74f, 0.38f, 1};
inline constexpr eng::Color kRewardText{0.98f, 0.77f, 0.2f, 1};
inline constexpr eng::Color kBadge{0.9f, 0.27f, 0.27f, 1};
inline constexpr eng::Color kMissionsButton{0.55f, 0.35f, 0.9f, 1};
inline constexpr eng::Color kDailyButton{0.98f, 0.6f, 0.2f, 1};
// Day buttons: claimed, the one to claim now, still closed.
inline constexpr eng::Color kDayClaimed{0.27f, 0.74f, 0.38f, 1};
inline constexpr eng::Color kDayAvailable{0.98f, 0.77f, 0.2f, 1};
inline constexpr eng::Color kDayClosed{0.3f, 0.32f, 0.38f, 1};
// Reward icons: money, level, item, completed.
struct Icon {
  const char* sprite;
  eng::Color color;
};
inline constexpr Icon kRewardIcons[4] = {{"icon_money", {0.27f, 0.74f, 0.38f, 1}},
                                         {"icon_level", {0.25f, 0.55f, 0.95f, 1}},
                                         {"icon_item", {0.62f, 0.3f, 0.95f, 1}},
                                         {"icon_completed", {0.98f, 0.77f, 0.2f, 1}}};
// The completion sparks at both ends of a slot.
inline constexpr eng::Color kSparkLeft{1, 0.85f, 0.25f, 1};
inline constexpr eng::Color kSparkRight{0.45f, 1, 0.55f, 1};
// How fast a mission's bar fills, in bars a second.
inline constexpr float kMissionBarFillingSpeed = 1.5f;
}  // namespace daily_look

// The menu's missions button (with its count and badge) and daily button
// (with its countdown and badge). Adds the daily components to the game
// controller's object; call it while building the menu.
void buildDailyMenuButtons(eng::World& w, eng::Object& menu, run::GameController& gc);
// The missions panel and the daily rewards panel under the canvas, wired to
// the components the menu buttons added.
void buildDailyPanels(eng::World& w, eng::Object& canvas, run::GameController& gc);

}  // namespace content
