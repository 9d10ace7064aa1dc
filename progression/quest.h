// What missions and prizes ask for and pay.
#pragma once

class QuestCondition {
 public:
  enum class Type : int { Money = 0, Level = 1, Shop = 2, Play = 3, Boss = 4, RoundRun = 5, MoneyRun = 6 };
};
