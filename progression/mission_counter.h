// What the daily missions count, as the level bar, the shop and the run tell it: the missions
// implement it, so those who count need not know the missions' panel.
#pragma once
#include "engine/core/component.h"
#include "progression/quest.h"

namespace progression {

class MissionCounter : public eng::Component {
 public:
  // A game event a mission may count (Money, Level, Shop, Play, Boss: added; RoundRun, MoneyRun: best run).
  virtual void ProgressByType(QuestCondition::Type type, int amount) = 0;
};

}  // namespace progression
