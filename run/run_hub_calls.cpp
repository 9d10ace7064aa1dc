// The controller's answers to what the guillotine, the level bar, the reward giver, the shop, the
// daily panels and the camera fitting ask of it.
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "progression/reward_giver.h"
#include "progression/trophies_controller.h"
#include "run/game_controller.h"
#include "run/run_helpers.h"

namespace {

bool inside(const eng::Object* part, const eng::Object& removed) {
  return part && (part == &removed || part->isChildOf(removed));
}

}  // namespace

void GameController::StunPlayer() { startRoutine(StuntPlayer()); }

void GameController::KeepShoutsOffTheBlade(eng::Vec3 bladeTop) {
  run::keepShoutsOffTheBlade(*this, bladeTop);
}

bool GameController::playScreenShown() { return gameUI && gameUI->activeInHierarchy(); }

void GameController::SetBossNameText(std::string_view name) {
  if (gameUI_BossName) gameUI_BossName->text = std::string(name);
}

void GameController::SetRewardGiver(RewardGiver& giver) { rewardGiver = &giver; }

// A piece that leaves the hand takes the controller's references into it along:
// nothing (the cut above all) may act on a part that is on its way out.
void GameController::ForgetHandPartsIn(const eng::Object& removed) {
  for (ObjectRef* part : {&_cutArm, &_accessory, &_handGrab, &_handIdle, &_staticArmPart})
    if (inside(part->get(), removed)) part->reset();
  if (_bloodParticles && inside(&_bloodParticles->object(), removed)) _bloodParticles.reset();
}

void GameController::MoveCollectedMoneySpot(eng::Vec3 position) {
  if (collectedMoneySpot) collectedMoneySpot->setPosition(position);
}
