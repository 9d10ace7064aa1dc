// Three hidden tap targets for testing builds by hand: a level cheat and a
// money cheat that pay on the 21st tap, and an unlock-all from the 10th.
#include <string>

#include "core/saved_state.h"
#include "engine/core/log.h"
#include "progression/reward_giver.h"
#include "run/collaborators.h"
#include "run/game_controller.h"

namespace keys = core::keys;

namespace {

constexpr int kPayingTaps = 20;  // a cheat pays when its count goes past this
constexpr int kCheatSalutes = 10;
constexpr int kCheatLevels = 10;
constexpr int kCheatMoney = 100000;
constexpr int kUnlockAllTaps = 10;

// Counts a tap on a paying cheat: true on the tap that pays, and the count starts again.
bool payingTap(int& taps) {
  taps += 1;
  if (taps <= kPayingTaps) return false;
  taps = 0;
  return true;
}

}  // namespace

void GameController::CheatLvlUp() {
  if (!payingTap(lvlupCheatTaps)) return;
  run::requestSalute(*this, kCheatSalutes);
  if (rewardGiver) rewardGiver->GiveLevel(kCheatLevels);
}

void GameController::CheatMoney() {
  if (!payingTap(moneyCheatTaps)) return;
  run::requestSalute(*this, kCheatSalutes);
  if (rewardGiver) rewardGiver->GiveMoney(kCheatMoney);
}

void GameController::CheatUnlockAll() {
  cheatAllCounter += 1;
  eng::Log::info("cheatAllCounter : " + std::to_string(cheatAllCounter));
  if (cheatAllCounter < kUnlockAllTaps) return;
  auto& prefs = world().prefs();
  // Every id of every kind's page (the skins' page is the boss page: one skin per boss), and every boss.
  for (const core::ItemKind& kind : core::kItemKinds)
    for (int i = kind.ownedAtStart; i < kind.count; ++i)
      keys::itemUnlocked(keys::itemName(kind.page, i)).write(prefs, 1);
  for (int i = 0; i < core::itemKind(core::ItemType::Skin)->count; ++i) keys::bossDefeated(i).write(prefs, 1);
  Restart();
}
