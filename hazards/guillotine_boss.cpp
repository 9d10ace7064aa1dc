// The boss of a boss step: which boss comes, its name and its hat.
//
// The trophy room will keep the boss list and draw the boss; until it does,
// the guillotine draws among its boss templates and shows the hat model of
// that boss among the hat's children.
#include <algorithm>

#include "engine/ui/text.h"
#include "hazards/boss_hat_controller.h"
#include "hazards/guillotine_controller.h"
#include "run/game_controller.h"

void GuillotineController::pickBoss() {
  const int count = std::max(1, static_cast<int>(guillotinePrefabs.size()));
  bossId = world().random().range(0, count);
  if (arm && arm->gameUI_BossName && bossId < static_cast<int>(bossNames.size()))
    arm->gameUI_BossName->text = bossNames[static_cast<std::size_t>(bossId)];
}

void GuillotineController::dressBossHat() {
  if (!bossHat) return;
  eng::Object& hat = bossHat->object();
  if (hat.childCount() == 0) return;
  const std::size_t shownChild =
      std::min(static_cast<std::size_t>(std::max(bossId, 0)), hat.childCount() - 1);
  for (std::size_t i = 0; i < hat.childCount(); ++i) hat.child(i)->setActive(i == shownChild);
}
