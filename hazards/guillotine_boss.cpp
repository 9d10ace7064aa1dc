// The boss of a boss step: which boss comes, its name and its hat. The trophy
// room keeps the boss list and draws the boss; a scene without one (tests)
// draws among the guillotine's boss templates and shows that child of the hat.
#include <algorithm>

#include "core/game_session.h"
#include "hazards/boss_hat_controller.h"
#include "hazards/boss_roster.h"
#include "hazards/guillotine_controller.h"
#include "hazards/guillotine_stage.h"

namespace hazards {

namespace {
BossRoster* withBosses(const eng::Ref<BossRoster>& roster) {
  return roster && roster->hasBosses() ? roster.get() : nullptr;
}
}  // namespace

void GuillotineController::pickBoss() {
  std::string name;
  if (BossRoster* roster = withBosses(bossRoster)) {
    bossId = roster->RequestRandomBoss();
    name = roster->selectedBossName();
  } else {
    const int count = std::max(1, static_cast<int>(guillotinePrefabs.size()));
    bossId = world().random().range(0, count);
    if (bossId < static_cast<int>(bossNames.size())) name = bossNames[static_cast<std::size_t>(bossId)];
  }
  if (GuillotineStage* stage = core::offered<GuillotineStage>(world())) stage->SetBossNameText(name);
}

void GuillotineController::dressBossHat() {
  if (!bossHat) return;
  eng::Object& hat = bossHat->object();
  if (BossRoster* roster = withBosses(bossRoster)) {
    roster->SpawnBossHatOnTransform(hat, bossId);
    return;
  }
  if (hat.childCount() == 0) return;
  const std::size_t shownChild =
      std::min(static_cast<std::size_t>(std::max(bossId, 0)), hat.childCount() - 1);
  for (std::size_t i = 0; i < hat.childCount(); ++i) hat.child(i)->setActive(i == shownChild);
}

}  // namespace hazards
