/*
 * Carries the run from the blade's strike to either a revived hand or the game-over screen. Cut()
 * breaks up hand and stack, then a delayed GameplayToRevive() makes the offer, or skips it when
 * reviveUsed is already set. ReviveToGame() leads back into play, while ReviveToGameover() leads
 * to the records and the earnings that CollectMoney() pays. The steps share the controller's run
 * state (isDead, isPlaying, reviveUsed), and those that need the controller return early until
 * setController() has been called. Delayed calls go by name, so that a later step can cancel one
 * that no longer applies.
 */
#include "run/cut_revive.h"

#include <algorithm>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "daily/daily_missions.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hazards/guillotine_controller.h"
#include "platform/services.h"
#include "progression/progress_controller.h"
#include "publisher/global_manager.h"
#include "run/arm_outfit.h"
#include "run/collaborators.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/round_steps.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "run/scene_names.h"

namespace run {

namespace keys = core::keys;
using publisher::GlobalManager;
using shop::ShopItem;

namespace {

// Flings a detached piece of the hand: live physics with the cut's impulses.
void fling(eng::Object& piece, float f) {
  // With no parent left, the arm's animation can no longer carry the piece along while physics
  // moves it.
  piece.setParent(nullptr, true);
  auto* body = piece.getComponent<eng::Rigidbody>();
  // A piece that already has a body keeps it; kinematic is then switched off because a kinematic
  // body ignores forces.
  if (!body) body = &piece.addComponent<eng::Rigidbody>();
  body->setKinematic(false);
  body->interpolate = true;
  // At f = 1 the piece gets 10 up, 5 forward and a spin of -50 about x; f scales all three alike.
  body->addForce({0, 10 * f, 5 * f}, eng::ForceMode::Impulse);
  body->addTorque({-50 * f, 0, 0}, eng::ForceMode::Impulse);
}

}  // namespace

// Maps the strike distance to the collider of the severed part. From 1.4 down to -1.4 the centre
// rises from 0.44 to 1 and the length shrinks from 2.5 to 1.8.
CutShape cutShape(float dist) {
  // min() holds distances above 1.4 and clamp01() those below -1.4, so t stays within 0 and 1. A
  // distance of 0 gives t = 0.5, a centre of 0.72 and a length of 2.15.
  const float t = eng::clamp01(1 - (std::min(dist, 1.4f) + 1.4f) / 2.8f);
  return {{0, 0.44f + (1 - 0.44f) * t, 0}, {1, 2.5f + (1.8f - 2.5f) * t, 1}};
}

// SetupRevive() plays the animator on the offer's second child, so the order of the offer's
// children is part of the contract.
void CutRevive::setReviveOffer(eng::Object& offer, eng::Object& skip, eng::ui::Button& revive,
                               eng::ui::Button& noThanks) {
  gameoverUI_Revive_ = offer.ref();
  gameoverUI_ReviveSkip_ = skip.ref();
  reviveReviveBtn_ = &revive;
  reviveNoThxBtn_ = &noThanks;
}

// The earnings object should hold a child named "claimDouble"; GameToGameover() finds it by that
// name to hide it when nothing was earned.
void CutRevive::setGameOverScreen(eng::Object& screen, eng::Object& newRecord, eng::ui::Text& round,
                                  eng::Object& moneyEarned, eng::ui::Button& collect,
                                  eng::ui::Text& claimText, eng::ui::Button& twice) {
  gameoverUI_ = screen.ref();
  gameoverUI_NewRecord_ = newRecord.ref();
  gameoverUI_Round_ = &round;
  moneyEarnedUI_ = moneyEarned.ref();
  gameoverCollectBtn_ = &collect;
  gameoverUI_ClaimText_ = &claimText;
  gameoverDoubleBtn_ = &twice;
}

void CutRevive::setOverlay(eng::Object& overlay) { overlayUI_ = overlay.ref(); }

void CutRevive::setLoseFlash(eng::Object& flashTemplate) { loseFlashTemplate_ = flashTemplate.ref(); }

void CutRevive::setReviveParticles(eng::ParticleSystem& particles) { reviveParticles_ = &particles; }

void CutRevive::setStunParticles(eng::Object& particles) { stunParticles_ = particles.ref(); }

void CutRevive::setController(GameController& gc) { controller_ = &gc; }

void CutRevive::playArm(const char* state) {
  if (auto* animator = getComponent<eng::Animator>()) animator->play(state);
}

// Revive() switches the effect on and leaves it on, so ending it is up to whoever calls this.
void CutRevive::hideReviveEffect() {
  if (reviveParticles_) reviveParticles_->object().setActive(false);
}

// Ends play at the strike. The severed part is shaped first and flung afterwards, since the
// strength of the fling is worked out from that shape. Missing outfit parts are skipped, and the
// delayed step towards the revive offer is scheduled either way.
void CutRevive::Cut(float dist) {
  if (!controller_) return;
  GameController& gc = *controller_;
  ArmOutfit* outfit = gc.outfit();
  // A pending rod show checks the hand before it plays; the rod goes away now.
  RoundSteps* steps = gc.roundSteps();
  if (steps) steps->showRod(false);
  if (gc.guillotine) gc.guillotine->DisableBlades();
  if (loseFlashTemplate_) {
    eng::Object& flash = world().instantiate(*loseFlashTemplate_, run::rootCanvas(gc), false);
    // The flash removes itself after its lifetime, so no later step has to clean it up.
    world().destroy(flash, tuning::kLoseFlashLifetime);
  }
  gc.runState().isDead = true;

  // The severed part is shaped by where the blade struck.
  const run::CutShape shape = run::cutShape(dist);
  eng::Object* cutArm = outfit ? outfit->cutArm() : nullptr;
  eng::BoxCollider* cutBox = cutArm ? cutArm->getComponent<eng::BoxCollider>() : nullptr;
  // The box is set before fling() makes the part a live body, so it collides at its cut length
  // from the start.
  if (cutBox) {
    cutBox->center = shape.center;
    cutBox->size = shape.size;
  }

  // The stack scatters.
  if (steps) steps->scatterStack();
  gc.runState().isPlaying = false;
  eng::ParticleSystem* blood = outfit ? outfit->blood() : nullptr;
  const GlobalManager* globalManager = GlobalManager::GetInstance(world());
  // Blood needs the global manager with isBlood on; without a manager none is shown.
  if (globalManager && globalManager->isBlood && blood) blood->play();

  // A shorter part flies harder: length 2.5 gives f = 1, 2.15 gives 1.14 and 1.8 gives 1.28. With
  // no box the computed shape is used, so the accessory is flung with the same strength.
  const float f = 2 - (cutBox ? cutBox->size.y : shape.size.y) / 2.5f;
  if (cutArm) {
    fling(*cutArm, f);
    // The severed part goes on its own timer whether or not a revive follows; Revive() dresses the
    // hand anew through the outfit.
    world().destroy(*cutArm, tuning::kSeveredPartLifetime);
  }
  if (eng::Object* accessory = outfit ? outfit->accessory() : nullptr) {
    fling(*accessory, f);
    world().destroy(*accessory, tuning::kAccessoryLifetime);
  }
  if (auto* haptics = platform::services(world()).haptics.get())
    haptics->impact(platform::ImpactStyle::Heavy);
  playArm(names::kArmDeadState);
  invoke(names::kGameplayToRevive, tuning::kCutToReviveDelay, [this] { GameplayToRevive(); });
}

// A routine that blocks the hand for kStunTime. While isStun is set CollectGrabbed() returns at
// once, and with grabbed cleared a bill already in the hand is not paid.
eng::Routine CutRevive::StuntPlayer() {
  if (!controller_) co_return;
  GameController& gc = *controller_;
  core::RunState& state = gc.runState();
  state.grabProcessStarted = false;
  state.grabbed = false;
  state.isStun = true;
  // Autograb is ended by the stun, and nothing after the wait turns it back on.
  state.autoGrab = false;
  show(stunParticles_, true);
  if (gc.shoutTemplate && gc.gameUI) {
    eng::Object& shout = world().instantiate(*gc.shoutTemplate, gc.gameUI.get(), false);
    // The template's first child carries the text, the same layout the chain shout relies on.
    if (eng::Object* text = shout.child(0))
      if (auto* label = text->getComponent<eng::ui::Text>()) label->text = std::string(tuning::kStunText);
  }
  co_await eng::wait(tuning::kStunTime);
  // state is a reference, so after the wait these writes reach the live run state and not a copy
  // taken before it.
  state.isStun = false;
  state.canGrabAgain = true;
  show(stunParticles_, false);
}

void CutRevive::GameplayToRevive() {
  if (!controller_) return;
  GameController& gc = *controller_;
  if (RoundSteps* steps = gc.roundSteps()) {
    show(steps->feverLabel(), false);
    steps->showRod(false);
  }
  if (gc.guillotine) gc.guillotine->ReallyDisableBlades();
  eng::Log::info("GameplayToRevive: if not Revive used show revive ui");
  // Revive() sets reviveUsed, so a second cut after a revive goes to game over without another
  // offer.
  if (gc.runState().reviveUsed)
    ReviveToGameover();
  else
    SetupRevive();
}

// Opens the offer and starts its three timers: the tap guard, the timeout to game over and the
// late skip button.
void CutRevive::SetupRevive() {
  if (!controller_) return;
  GameController& gc = *controller_;
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->designEvent("VideoAds:Suggest");
  show(gameoverUI_Revive_, true);
  if (gameoverUI_Revive_)
    if (eng::Object* feature = gameoverUI_Revive_->child(1))
      if (auto* animator = feature->getComponent<eng::Animator>()) animator->play("Feature");
  // Grabbing is shut off both by hand and by autograb, so the cut hand does not reach out behind
  // the offer.
  gc.runState().canGrabAgain = false;
  gc.StopAutograb();
  // A tap meant for the last bill must not land on the offer: it takes presses after a short guard.
  if (reviveReviveBtn_) reviveReviveBtn_->setInteractable(false);
  invoke(names::kReviveGuard, tuning::kReviveTapGuard, [this] {
    if (reviveReviveBtn_) reviveReviveBtn_->setInteractable(true);
  });
  // An unanswered offer turns into game over. AcceptRevive() and SkipRevive() cancel this call by
  // its name.
  invoke(names::kReviveToGameover, tuning::kReviveTimeout, [this] { ReviveToGameover(); });
  invoke(names::kReviveSkipSuggest, tuning::kReviveSkipDelay, [this] { ReviveSkipSuggest(); });
}

void CutRevive::ReviveSkipSuggest() { show(gameoverUI_ReviveSkip_, true); }

void CutRevive::AcceptRevive() {
  if (!controller_) return;
  GameController& gc = *controller_;
  // A guard still pending would switch the revive button on again after DisableReviveButtons() has
  // turned it off.
  cancelInvoke(names::kReviveGuard);
  // The timeout must not bring up game over while the video is being asked for or watched.
  cancelInvoke(names::kReviveToGameover);
  gc.askForVideo(GameController::RewardedAdsRequest::REVIVE);
  DisableReviveButtons();
}

void CutRevive::DisableReviveButtons() {
  if (reviveReviveBtn_) reviveReviveBtn_->setInteractable(false);
  if (reviveNoThxBtn_) reviveNoThxBtn_->setInteractable(false);
}

// Only closes the offer and stops its timeout. Both ways out go through here, the one back to the
// game as well as the one to game over.
void CutRevive::SkipRevive() {
  cancelInvoke(names::kReviveToGameover);
  show(gameoverUI_Revive_, false);
}

// Serves the timeout as well as a cut with the revive already used, where no offer was opened. The
// guard is cancelled before the buttons are disabled, so it cannot enable one again.
void CutRevive::ReviveToGameover() {
  cancelInvoke(names::kReviveGuard);
  DisableReviveButtons();
  SkipRevive();
  GameToGameover();
}

void CutRevive::ReviveToGame() {
  SkipRevive();
  Revive();
}

// Undoes Cut() step by step: blood, blades, death flag, hand, stack and arm animation. It also
// spends the revive by setting reviveUsed.
void CutRevive::Revive() {
  if (!controller_) return;
  GameController& gc = *controller_;
  ArmOutfit* outfit = gc.outfit();
  if (eng::ParticleSystem* blood = outfit ? outfit->blood() : nullptr) blood->stop();
  gc.runState().reviveUsed = true;
  if (gc.guillotine) {
    gc.guillotine->EnableBlades();
    gc.guillotine->ClearBlood();  // the revived hand reaches over a clean table
  }
  gc.runState().isDead = false;
  if (outfit) {
    // A full skin is rebuilt as one item. Otherwise arm and accessory are reset separately, as
    // Cut() flung each of them away.
    if (outfit->wearingFullSkin()) {
      outfit->ResetItem(ShopItem::Type::Skin);
    } else {
      outfit->ResetItem(ShopItem::Type::Arm);
      outfit->ResetItem(ShopItem::Type::Accessory);
    }
  }
  RoundSteps* steps = gc.roundSteps();
  // Puts back the stack that Cut() scattered, before isPlaying lets the run go on.
  if (steps) steps->restack();
  gc.runState().isPlaying = true;
  playArm(names::kArmIdleState);
  if (reviveParticles_) reviveParticles_->object().setActive(true);
  if (steps) {
    steps->showProgressGroups();
    steps->showRod(true);
  }
  // The grab flags stay: the hand finishes the reach or carry it was cut in.
}

// Closes the run and fills the game-over screen. Records are stored before ReportScore() is
// called, since it reads the best score back from the prefs.
void CutRevive::GameToGameover() {
  if (!controller_) return;
  GameController& gc = *controller_;
  auto& prefs = world().prefs();
  if (gc.guillotine) gc.guillotine->object().setActive(false);
  show(overlayUI_, true);
  // Hides the children only. The object itself is not switched off, as this component still has
  // the screen's buttons and payout to serve.
  for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i)->setActive(false);
  show(gc.gameUI, false);
  show(gameoverUI_, true);
  show(gameoverUI_Revive_, false);
  if (gc.moneyDisplay()) gc.moneyDisplay()->RefreshScoreField();

  // Equal values are no record.
  if (gc.runState().roundStep > keys::bestRoundAtGameOver.read(prefs)) {
    keys::bestRoundAtGameOver.write(prefs, gc.runState().roundStep);
    gc.runState().newRecord = true;
  }
  // Round and score are judged separately, and either one is enough to set newRecord.
  if (gc.runState().score > keys::bestScore.read(prefs)) {
    keys::bestScore.write(prefs, gc.runState().score);
    gc.runState().newRecord = true;
  }

  if (gameoverUI_Round_) gameoverUI_Round_->text = "ROUND " + std::to_string(gc.runState().roundStep);
  eng::Log::info("Round failed : " + std::to_string(gc.runState().roundStep));
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->progressionEvent(platform::ProgressionStatus::Fail, "Game",
                                "Stage" + std::to_string(gc.runState().roundStep), gc.runState().score);
  // The missions are looked up on this same object, and get the whole run's step and score in one
  // go.
  if (auto* missions = getComponent<daily::DailyMissions>()) {
    missions->ProgressByType(progression::QuestCondition::Type::RoundRun, gc.runState().roundStep);
    missions->ProgressByType(progression::QuestCondition::Type::MoneyRun, gc.runState().score);
  }
  // The record label is only ever hidden here, so the screen has to come with it shown.
  if (gc.runState().newRecord)
    run::requestSalute(gc, tuning::kNewRecordSalutes);
  else
    show(gameoverUI_NewRecord_, false);
  gc.MoveCollectedMoneySpot({-6.45f, 8.9f, 0});
  if (gc.runState().score <= 0) {
    // Nothing to double: collecting just restarts.
    if (moneyEarnedUI_)
      if (eng::Object* twice = moneyEarnedUI_->findChild("claimDouble")) twice->setActive(false);
    if (gameoverUI_ClaimText_) gameoverUI_ClaimText_->text = std::string(tuning::kRestartLabel);
  }
  ReportScore();
  if (gc.progressController) gc.progressController->Setup(false);
  // Bound by reference, so the reset below changes the session's own counter.
  int& showSquareCrossPromo = core::gameSession(world()).showSquareCrossPromo;
  eng::Log::info("showSquareCrossPromo = " + std::to_string(showSquareCrossPromo));
  const GlobalManager* globalManager = GlobalManager::GetInstance(world());
  // The counter wraps to 1, not 0: with a squareRate of 3 a count of 3 becomes 1, while 2 stays 2.
  // Without a global manager it is left alone.
  if (globalManager && showSquareCrossPromo >= globalManager->squareRate) showSquareCrossPromo = 1;
  show(moneyEarnedUI_, true);
  if (gc.moneyDisplay()) gc.moneyDisplay()->showEarned(gc.runState().score);
}

// Does nothing unless the player is signed in to the game services.
void CutRevive::ReportScore() {
  auto* services = platform::services(world()).gameServices.get();
  if (!services || !services->isSignedIn()) return;
  auto& prefs = world().prefs();
  // This is the stored best and not this run's score: a run of 50 against a best of 80 reports 80.
  services->reportScore(tuning::kScoreBoard, keys::bestScore.read(prefs));
  services->reportScore(tuning::kStageBoard, keys::round.read(prefs));
}

// Pays the run's score into the wallet and starts the way back to the menu. With reset the
// game-over buttons are switched off as well.
void CutRevive::CollectMoney(bool reset) {
  if (!controller_) return;
  GameController& gc = *controller_;
  eng::Log::info("progress in mission money by " + std::to_string(gc.runState().score));
  // Read before GainMoney(), so the overlay starts from the old amount: 100 in the wallet and 30
  // earned are passed as 100 and 30, not 130 and 30.
  const int balance = gc.wallet().balance();
  if (gc.moneyDisplay()) gc.moneyDisplay()->countOverlayUp(balance, gc.runState().score);
  gc.GainMoney(gc.runState().score);
  gc.startRoutine(gc.PreGameoverToMenu());
  if (reset) DisableGameOverButtons();
  if (RoundSteps* steps = gc.roundSteps()) steps->startRoutine(steps->SetupProgressLine(0.5f));
}

// Only asks for the video; no money is paid at this point.
void CutRevive::AcceptCollectDouble() {
  if (!controller_) return;
  GameController& gc = *controller_;
  gc.askForVideo(GameController::RewardedAdsRequest::COLLECT_DOUBLE);
  DisableGameOverButtons();
}

// Both buttons go together, so that taking one choice rules out pressing the other for the same
// earnings.
void CutRevive::DisableGameOverButtons() {
  if (gameoverCollectBtn_) gameoverCollectBtn_->setInteractable(false);
  if (gameoverDoubleBtn_) gameoverDoubleBtn_->setInteractable(false);
}

}  // namespace run
