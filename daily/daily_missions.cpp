#include "daily/daily_missions.h"

// The panel opens over the menu; dealing and progress come with the daily missions.
void DailyMissions::OnShowPanel() {
  ++panelShown_;
  if (panel) panel->setActive(true);
}

void DailyMissions::ProgressByType(QuestCondition::Type type, int amount) {}
