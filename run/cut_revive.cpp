// The cut and the stun, the revive offer and the revive itself.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hazards/guillotine_controller.h"
#include "platform/services.h"
#include "publisher/global_manager.h"
#include "run/arm_outfit.h"
#include "run/collaborators.h"
#include "run/game_controller.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "run/scene_names.h"

namespace {

namespace tuning = run_tuning;

void playArm(GameController& gc, const char* state) {
  if (auto* animator = gc.getComponent<eng::Animator>()) animator->play(state);
}

// Flings a detached piece of the hand: live physics with the cut's impulses.
void fling(eng::Object& piece, float f) {
  piece.setParent(nullptr, true);
  auto* body = piece.getComponent<eng::Rigidbody>();
  if (!body) body = &piece.addComponent<eng::Rigidbody>();
  body->setKinematic(false);
  body->interpolate = true;
  body->addForce({0, 10 * f, 5 * f}, eng::ForceMode::Impulse);
  body->addTorque({-50 * f, 0, 0}, eng::ForceMode::Impulse);
}

}  // namespace

namespace run {

CutShape cutShape(float dist) {
  const float t = eng::clamp01(1 - (std::min(dist, 1.4f) + 1.4f) / 2.8f);
  return {{0, 0.44f + (1 - 0.44f) * t, 0}, {1, 2.5f + (1.8f - 2.5f) * t, 1}};
}

}  // namespace run

void GameController::Cut(float dist) {
  // A pending rod show checks the hand before it plays; the rod goes away now.
  show(fishRodInstance, false);
  if (guillotine) guillotine->DisableBlades();
  if (loseFlashTemplate) {
    eng::Object& flash = world().instantiate(*loseFlashTemplate, run::rootCanvas(*this), false);
    world().destroy(flash, tuning::kLoseFlashLifetime);
  }
  runState().isDead = true;

  // The severed part is shaped by where the blade struck.
  const run::CutShape shape = run::cutShape(dist);
  eng::Object* cutArm = outfit_ ? outfit_->cutArm() : nullptr;
  eng::BoxCollider* cutBox = cutArm ? cutArm->getComponent<eng::BoxCollider>() : nullptr;
  if (cutBox) {
    cutBox->center = shape.center;
    cutBox->size = shape.size;
  }

  // The stack scatters.
  for (auto& bill : targetStack) {
    if (!bill) continue;
    if (auto* body = bill->getComponent<eng::Rigidbody>()) {
      body->setKinematic(false);
      body->addForce({0, 0, 5}, eng::ForceMode::Impulse);
    }
  }
  runState().isPlaying = false;
  eng::ParticleSystem* blood = outfit_ ? outfit_->blood() : nullptr;
  if (_globalManager && _globalManager->isBlood && blood) blood->play();

  const float f = 2 - (cutBox ? cutBox->size.y : shape.size.y) / 2.5f;
  if (cutArm) {
    fling(*cutArm, f);
    world().destroy(*cutArm, tuning::kSeveredPartLifetime);
  }
  if (eng::Object* accessory = outfit_ ? outfit_->accessory() : nullptr) {
    fling(*accessory, f);
    world().destroy(*accessory, tuning::kAccessoryLifetime);
  }
  if (auto* haptics = platform::services(world()).haptics.get())
    haptics->impact(platform::ImpactStyle::Heavy);
  playArm(*this, run_names::kArmDeadState);
  invoke(run_names::kGameplayToRevive, tuning::kCutToReviveDelay, [this] { GameplayToRevive(); });
}

eng::Routine GameController::StuntPlayer() {
  runState().grabProcessStarted = false;
  runState().grabbed = false;
  runState().isStun = true;
  runState().autoGrab = false;
  show(stunParticles, true);
  if (shoutTemplate && gameUI) {
    eng::Object& shout = world().instantiate(*shoutTemplate, gameUI.get(), false);
    if (eng::Object* text = shout.child(0))
      if (auto* label = text->getComponent<eng::ui::Text>()) label->text = std::string(tuning::kStunText);
  }
  co_await eng::wait(tuning::kStunTime);
  runState().isStun = false;
  runState().canGrabAgain = true;
  show(stunParticles, false);
}

void GameController::GameplayToRevive() {
  show(feverText, false);
  show(fishRodInstance, false);
  if (guillotine) guillotine->ReallyDisableBlades();
  eng::Log::info("GameplayToRevive: if not Revive used show revive ui");
  if (runState().reviveUsed)
    ReviveToGameover();
  else
    SetupRevive();
}

void GameController::SetupRevive() {
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->designEvent("VideoAds:Suggest");
  show(gameoverUI_Revive, true);
  if (gameoverUI_Revive)
    if (eng::Object* feature = gameoverUI_Revive->child(1))
      if (auto* animator = feature->getComponent<eng::Animator>()) animator->play("Feature");
  runState().canGrabAgain = false;
  StopAutograb();
  // A tap meant for the last bill must not land on the offer: it takes presses after a short guard.
  if (reviveReviveBtn) reviveReviveBtn->setInteractable(false);
  invoke(run_names::kReviveGuard, tuning::kReviveTapGuard, [this] {
    if (reviveReviveBtn) reviveReviveBtn->setInteractable(true);
  });
  invoke(run_names::kReviveToGameover, tuning::kReviveTimeout, [this] { ReviveToGameover(); });
  invoke(run_names::kReviveSkipSuggest, tuning::kReviveSkipDelay, [this] { ReviveSkipSuggest(); });
}

void GameController::ReviveSkipSuggest() { show(gameoverUI_ReviveSkip, true); }

void GameController::AcceptRevive() {
  cancelInvoke(run_names::kReviveGuard);
  cancelInvoke(run_names::kReviveToGameover);
  askForVideo(RewardedAdsRequest::REVIVE);
  DisableReviveButtons();
}

void GameController::DisableReviveButtons() {
  if (reviveReviveBtn) reviveReviveBtn->setInteractable(false);
  if (reviveNoThxBtn) reviveNoThxBtn->setInteractable(false);
}

void GameController::SkipRevive() {
  cancelInvoke(run_names::kReviveToGameover);
  show(gameoverUI_Revive, false);
}

void GameController::ReviveToGameover() {
  cancelInvoke(run_names::kReviveGuard);
  DisableReviveButtons();
  SkipRevive();
  GameToGameover();
}

void GameController::ReviveToGame() {
  SkipRevive();
  Revive();
}

void GameController::Revive() {
  if (eng::ParticleSystem* blood = outfit_ ? outfit_->blood() : nullptr) blood->stop();
  runState().reviveUsed = true;
  if (guillotine) {
    guillotine->EnableBlades();
    guillotine->ClearBlood();  // the revived hand reaches over a clean table
  }
  runState().isDead = false;
  if (outfit_) {
    if (outfit_->wearingFullSkin()) {
      outfit_->ResetItem(ShopItem::Type::Skin);
    } else {
      outfit_->ResetItem(ShopItem::Type::Arm);
      outfit_->ResetItem(ShopItem::Type::Accessory);
    }
  }
  for (std::size_t i = 0; i < targetStack.size(); ++i) {
    eng::Object* bill = targetStack[i].get();
    if (!bill) continue;
    if (auto* body = bill->getComponent<eng::Rigidbody>()) body->setKinematic(true);
    run::placeStackBill(*this, *bill, static_cast<int>(i));
  }
  runState().isPlaying = true;
  playArm(*this, run_names::kArmIdleState);
  if (reviveParticles) reviveParticles->object().setActive(true);
  run::showProgressGroups(*this);
  show(fishRodInstance, true);
  // The grab flags stay: the hand finishes the reach or carry it was cut in.
}
