// Round steps: a step's set-up (flags, guillotine, stack), the progress
// display (step indicators or boss bar), the floor colour of each step, the
// boss announcement, the fishing rod, and the level bar's delayed refresh.
#include <algorithm>
#include <cmath>

#include "core/saved_state.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hazards/guillotine_controller.h"
#include "platform/services.h"
#include "progression/progress_controller.h"
#include "run/arm_outfit.h"
#include "run/collaborators.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "run/scene_names.h"

namespace {

std::string roundLabel(int step) { return "round " + std::to_string(step); }

eng::Color imageColor(const eng::Object* o) {
  const auto* image = o ? o->getComponent<eng::ui::Image>() : nullptr;
  return image ? image->color : eng::Color::white();
}

void playArm(GameController& gc, const char* state) {
  if (auto* animator = gc.getComponent<eng::Animator>()) animator->play(state);
}

void placeRod(GameController& gc) {
  if (!gc.fishRodInstance) return;
  gc.fishRodInstance->setPosition(
      {0, run_tuning::kArmRisePerBill * static_cast<float>(gc.targetStack.size()) + run_tuning::kRodHeight,
       run_tuning::kRodDepth});
}

}  // namespace

void GameController::InitRoundStep() {
  auto& prefs = world().prefs();
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->progressionEvent(platform::ProgressionStatus::Start, "Game",
                                "Stage" + std::to_string(runState().roundStep));

  runState().autoGrab = false;
  runState().canGrabAgain = true;
  runState().stackHeight = 0;
  runState().fastCombo = 0;
  runState().isDead = false;
  runState().isPlaying = true;
  runState().grabbed = false;
  runState().grabProcessStarted = false;
  runState().timeSinceLastGrab = 120;  // above the chain window: the first bill of a step never chains

  if (outfit_) outfit_->showHolding(false);
  show(feverText, false);
  show(trophiesUiTag, false);
  playArm(*this, run_names::kArmIdleState);

  const bool boss = run::isBossStep(runState().roundStep, runState().stepsInRound);
  const int round = core::keys::round.read(prefs);
  if (guillotine) {
    guillotine->ResetGuillotine(round, runState().roundStep,
                                boss ? run_tuning::kBossAppearDelay : run_tuning::kStepAppearDelay, boss);
    guillotine->Launch();
  }

  // The stack, bottom first; the set keeps every bill of the step, piled or not.
  std::vector<ObjectRef> set;
  if (guillotine && bucksTemplate) {
    eng::Object* container = guillotine->bucksContainer.get();
    const int n = guillotine->bucksAmount;
    set.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
      eng::Object& bill = world().instantiate(*bucksTemplate, container, true);
      if (targetStackPosition)
        bill.setPosition(targetStackPosition->position() +
                         eng::Vec3{0, run_tuning::kBillSpacing * static_cast<float>(i), 0});
      bill.rotate({0, static_cast<float>(world().random().range(-20, 20)), 0});
      targetStack.push_back(bill.ref());
      set.push_back(bill.ref());
    }
  }
  _bucksList.push_back(std::move(set));
  if (_bucksList.size() > 2) {
    for (auto& bill : _bucksList.front())
      if (bill) world().destroy(*bill);
    _bucksList.erase(_bucksList.begin());
  }

  if (money_) money_->RefreshScoreField();
  if (nextRoundNumberField) nextRoundNumberField->text = std::to_string(core::keys::round.read(prefs) + 1);

  // The bar's boss name belongs to boss steps only.
  ShowBossName();
  if (boss) {
    BossShout();
    if (bossProgressBar) {
      eng::Vec3 s = bossProgressBar->localScale();
      bossProgressBar->setLocalScale({1, 1, s.z});
    }
    if (!stepIndicators.empty() && stepIndicators.back())
      stepIndicators.back()->color = imageColor(roundProgressBar.get());
    if (roundLabelField) roundLabelField->text = roundLabel(runState().roundStep);
  }
  if (runState().roundStep == 1) {
    RefreshRoundProgressBar();
    if (roundLabelField) roundLabelField->text = roundLabel(runState().roundStep);
  }

  if (!fishRodInstance && fishRodTemplate) {
    fishRodInstance = world().instantiate(*fishRodTemplate).ref();
    startRoutine(UnlockFishRod());
  }
  startRoutine(ShowFishRod());
  placeRod(*this);
}

void GameController::PreGuillotineAppear() {
  if (runState().roundStep > 1)
    if (auto* haptics = platform::services(world()).haptics.get())
      haptics->impact(platform::ImpactStyle::Medium);
  RefreshRoundProgressBar();
  RefreshBg();
  if (roundLabelField) roundLabelField->text = roundLabel(runState().roundStep);
  run::showProgressGroups(*this);
}

void GameController::RefreshRoundProgressBar() {
  eng::Object* bossBar = run::bossBarGroup(*this);
  if (bossBar && bossBar->activeSelf()) {
    const int amount = guillotine ? guillotine->bucksAmount : 0;
    const float share =
        amount > 0 ? static_cast<float>(targetStack.size()) / static_cast<float>(amount) : 0.0f;
    if (bossProgressBar) {
      eng::Vec3 s = bossProgressBar->localScale();
      bossProgressBar->setLocalScale({share, 1, s.z});
    }
    const bool broken = share <= 0.5f;
    show(bossHeartBroken, broken);
    show(bossHeartFull, !broken);
    return;
  }
  const eng::Color done = imageColor(roundProgressBar.get());
  const eng::Color toCome = imageColor(run::stepBarGroup(*this));
  const int r = runState().stepsInRound > 0 ? runState().roundStep % runState().stepsInRound : 0;
  for (std::size_t i = 1; i < stepIndicators.size(); ++i)
    if (stepIndicators[i]) stepIndicators[i]->color = static_cast<int>(i) <= r - 1 ? done : toCome;
}

void GameController::RefreshBg() {
  const auto [h, s, v] = eng::toHsv(_startFloorColor);
  const float shifted = h + std::max(run_tuning::kFloorMinHueShift, world().random().value() - 0.2f);
  // Step 1 keeps the floor material's own colour.
  if (runState().roundStep >= 2) _startFloorColor = eng::Color::hsv(shifted - std::floor(shifted), s, v, 1);
}

void GameController::ShowBossName() {
  if (gameUI_BossName)
    gameUI_BossName->object().setActive(run::isBossStep(runState().roundStep, runState().stepsInRound));
}

void GameController::BossShout() {
  if (bossBladeAnimator) bossBladeAnimator->setTrigger(run_names::kBossSlashTrigger);
  if (eng::Object* shout = NewShout(true, 0, run_tuning::kBossY)) {
    run::anchorToTop(*this, *shout->parent());
    run::applyShout(*shout, run_tuning::kBossText, run_tuning::kBossLook);
  }
  if (sm && source && sm->bossEncounter) sm->PlaySingleClip(*source, sm->bossEncounter, false, false);
  BossDescShout();
}

void GameController::BossDescShout() {
  const std::optional<run::BossRecord> boss = run::currentBoss(*this);
  if (eng::Object* name = NewShout(true, 0, run_tuning::kBossNameY)) {
    run::anchorToTop(*this, *name->parent());
    run::applyShout(*name, boss ? boss->name : std::string(), run_tuning::kBossNameLook);
    // The bar's own name makes way for the announcement's.
    if (gameUI_BossName) {
      gameUI_BossName->object().setActive(false);
      invoke(run_names::kShowBossName, run_tuning::kBossIntroSeconds, [this] { ShowBossName(); });
    }
  }
  eng::Object* rarity = NewShout(true, 0, run_tuning::kRarityY);
  if (!rarity) return;
  run::anchorToTop(*this, *rarity->parent());
  // A rarity outside the table gets no text: the shout keeps the template's.
  if (boss && boss->rarity >= 0 && static_cast<std::size_t>(boss->rarity) < run_tuning::kRarityCount) {
    const auto& r = run_tuning::kRarities[boss->rarity];
    run::applyShout(*rarity, r.text,
                    run_tuning::setupLook(run_tuning::kRarityFontSize, run_tuning::kRaritySpeed, r.color));
  }
}

eng::Routine GameController::UnlockFishRod() {
  co_await eng::wait(0.5f);
  if (fishRodInstance) {
    std::vector<eng::Rigidbody*> bodies;
    fishRodInstance->getComponentsInChildren(bodies, true);
    for (auto* body : bodies) body->constraints = eng::Freeze::None;
  }
  co_await eng::wait(1.0f);
}

eng::Routine GameController::ShowFishRod() {
  if (runState().isDead || !runState().isPlaying || world().random().range(0, 100) > run_tuning::kRodShowRoll)
    co_return;
  co_await eng::wait(run_tuning::kRodShowDelay);
  // A cut or the revive offer meanwhile stops the show.
  if (runState().isDead || !fishRodInstance || !fishRodInstance->activeSelf()) co_return;
  if (auto* animator = fishRodInstance->getComponent<eng::Animator>())
    animator->setTrigger(run_names::kFishRodShowTrigger);
}

eng::Routine GameController::SetupProgressLine(float delay) {
  if (!progressController || !progressController->enabled()) co_return;
  co_await eng::wait(delay);
  if (progressController) progressController->Setup(true);
}
