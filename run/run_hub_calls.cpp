// The controller's answers to what the guillotine, the level bar, the reward giver, the shop, the
// daily panels and the camera fitting ask of it.
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "progression/reward_giver.h"
#include "progression/trophies_controller.h"
#include "run/arm_outfit.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/round_steps.h"
#include "run/run_helpers.h"

namespace run {

void GameController::Cut(float dist) {
  if (cutRevive_) cutRevive_->Cut(dist);
}

void GameController::StunPlayer() {
  if (cutRevive_) cutRevive_->startRoutine(cutRevive_->StuntPlayer());
}

void GameController::KeepShoutsOffTheBlade(eng::Vec3 bladeTop) {
  run::keepShoutsOffTheBlade(*this, bladeTop);
}

bool GameController::playScreenShown() { return gameUI && gameUI->activeInHierarchy(); }

void GameController::SetBossNameText(std::string_view name) {
  if (steps_) steps_->SetBossNameText(name);
}

void GameController::PreGuillotineAppear() {
  if (steps_) steps_->PreGuillotineAppear();
}

void GameController::SetRewardGiver(progression::RewardGiver& giver) { rewardGiver = &giver; }

void GameController::SetShowOff(int tier) {
  if (outfit_) outfit_->SetShowOff(tier);
}

void GameController::MoveCollectedMoneySpot(eng::Vec3 position) {
  if (money_) money_->MoveCollectedMoneySpot(position);
}

}  // namespace run
