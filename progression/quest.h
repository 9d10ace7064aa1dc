// What missions and prizes ask for and pay. A quest is a small record: a
// condition with its goal and progress, and the reward it pays. Quest records
// are shared: the owner of a list changes their progress and flags in place.
#pragma once
#include <string>

namespace progression {

class QuestCondition {
 public:
  // What a condition counts. The values are stored and reported as they are.
  enum class Type : int { Money = 0, Level = 1, Shop = 2, Play = 3, Boss = 4, RoundRun = 5, MoneyRun = 6 };

  Type type = Type::Money;
  int goal = 0;         // the amount to reach
  int progression = 0;  // progress so far; never above goal once completed
};

class Quest {
 public:
  // Reward kinds as GetRewardType() answers them.
  static constexpr int kMoney = 0;
  static constexpr int kLevel = 1;
  static constexpr int kItem = 2;
  static constexpr int kNone = -1;

  bool isCompleted = false;
  bool isClaimed = false;
  std::string description;
  QuestCondition condition;
  int moneyReward = 0;     // 0 for none
  int levelReward = 0;     // 0 for none
  std::string itemReward;  // a shop item id, "" for none

  // The first kind of reward the quest has, in the order money, level, item; -1 for none.
  int GetRewardType() const;
  // The reward as the panels show it ("$5000", "2 LVL", "Exclusive Item"); only the first kind counts.
  std::string GetRewardTxt() const;
};

}  // namespace progression
