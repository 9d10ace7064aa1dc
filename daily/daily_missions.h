// Three daily missions with a 24-hour deal.
#pragma once
#include "engine/core/world.h"
#include "progression/quest.h"

class DailyMissions : public eng::ComponentOf<DailyMissions> {
 public:
  eng::Ref<eng::Object> panel;
  // Opens the missions panel over the menu.
  void OnShowPanel();
  void ProgressByType(QuestCondition::Type type, int amount);
  int panelShownCount() const { return panelShown_; }

 private:
  int panelShown_ = 0;
};
