#include "run/hidden_cheats.h"

#include <string>

#include "core/saved_state.h"
#include "engine/core/log.h"
#include "progression/reward_giver.h"
#include "run/game_controller.h"
#include "ui/salute_particles_controller.h"

namespace run {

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

void HiddenCheats::setRewardGiver(progression::RewardGiver& giver) { rewardGiver_ = &giver; }

void HiddenCheats::setSalute(ui::SaluteParticlesController& salute) { saluteParticles_ = &salute; }

void HiddenCheats::setController(GameController& gc) { controller_ = &gc; }

void HiddenCheats::salute() {
  if (saluteParticles_) saluteParticles_->RequestSalute(kCheatSalutes);
}

void HiddenCheats::CheatLvlUp() {
  if (!payingTap(lvlupCheatTaps_)) return;
  salute();
  if (rewardGiver_) rewardGiver_->GiveLevel(kCheatLevels);
}

void HiddenCheats::CheatMoney() {
  if (!payingTap(moneyCheatTaps_)) return;
  salute();
  if (rewardGiver_) rewardGiver_->GiveMoney(kCheatMoney);
}

void HiddenCheats::CheatUnlockAll() {
  cheatAllCounter_ += 1;
  eng::Log::info("cheatAllCounter : " + std::to_string(cheatAllCounter_));
  if (cheatAllCounter_ < kUnlockAllTaps) return;
  auto& prefs = world().prefs();
  // Every id of every kind's page (the skins' page is the boss page: one skin per boss), and every boss.
  for (const core::ItemKind& kind : core::kItemKinds)
    for (int i = kind.ownedAtStart; i < kind.count; ++i)
      keys::itemUnlocked(keys::itemName(kind.page, i)).write(prefs, 1);
  for (int i = 0; i < core::itemKind(core::ItemType::Skin)->count; ++i) keys::bossDefeated(i).write(prefs, 1);
  if (controller_) controller_->Restart();
}

}  // namespace run
