/*
 * Sets up each round step and keeps its stack of bills, its progress bars, its boss announcement
 * and its fishing rod in line with the shared run state. InitRoundStep() resets the run flags,
 * launches the guillotine, builds the stack and starts the rod's routines, while
 * PreGuillotineAppear() brings the bars, the floor colour and the round label up to date. The live
 * stack and the per-step bill sets refer to the same objects: taking a bill shortens the stack,
 * but the set still holds it so that it can be destroyed later. Most scene references may be
 * unset, and the steps that need them are then skipped.
 */
#include "run/round_steps.h"

#include <algorithm>
#include <cmath>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hazards/bucks_controller.h"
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

namespace run {

namespace {

std::string roundLabel(int step) { return "round " + std::to_string(step); }

// Falls back to white when the object or its image is absent, so callers can use the result
// unchecked.
eng::Color imageColor(const eng::Object* o) {
  const auto* image = o ? o->getComponent<eng::ui::Image>() : nullptr;
  return image ? image->color : eng::Color::white();
}

void setRoundLabel(const eng::Ref<eng::ui::Text>& label, int step) {
  if (label) label->text = roundLabel(step);
}

}  // namespace

void RoundSteps::setBillTemplate(eng::Object& billTemplate) { bucksTemplate_ = billTemplate.ref(); }

void RoundSteps::setStackBottom(eng::Object& bottom) { targetStackPosition_ = bottom.ref(); }

void RoundSteps::setStepBar(eng::Object& doneBar, std::vector<eng::Ref<eng::ui::Image>> indicators) {
  roundProgressBar_ = doneBar.ref();
  stepIndicators_ = std::move(indicators);
}

void RoundSteps::setBossBar(eng::Object& fill, eng::Object& heartFull, eng::Object& heartBroken) {
  bossProgressBar_ = fill.ref();
  bossHeartFull_ = heartFull.ref();
  bossHeartBroken_ = heartBroken.ref();
}

void RoundSteps::setLabels(eng::ui::Text& round, eng::ui::Text& nextRound, eng::ui::Text& bossName) {
  roundLabelField_ = &round;
  nextRoundNumberField_ = &nextRound;
  gameUI_BossName_ = &bossName;
}

void RoundSteps::setBossBlade(eng::Animator& slash) { bossBladeAnimator_ = &slash; }

void RoundSteps::setFishRod(eng::Object& rodTemplate) { fishRodTemplate_ = rodTemplate.ref(); }

void RoundSteps::setFever(eng::Object& label) { feverText_ = label.ref(); }

void RoundSteps::setController(GameController& gc) { controller_ = &gc; }

// The caller must have checked bucksTemplate_, which is dereferenced here. The index sets only the
// height, at 0.1 per bill, so index 3 lies 0.3 above the bottom; the bill itself always joins the
// top end of the stack, so the index should match the current count.
eng::Object& RoundSteps::newBill(int index) {
  eng::Object* container =
      controller_ && controller_->guillotine ? controller_->guillotine->bucksContainer.get() : nullptr;
  eng::Object& bill = world().instantiate(*bucksTemplate_, container, true);
  if (targetStackPosition_)
    bill.setPosition(targetStackPosition_->position() +
                     eng::Vec3{0, tuning::kBillSpacing * static_cast<float>(index), 0});
  bill.rotate({0, static_cast<float>(world().random().range(-20, 20)), 0});
  targetStack_.push_back(bill.ref());
  return bill;
}

void RoundSteps::layBills(int n) {
  if (!bucksTemplate_) return;
  // billCount() grows with every bill made, so new bills continue on top of whatever the stack
  // already holds.
  for (int i = 0; i < n; ++i) newBill(billCount());
}

eng::Object* RoundSteps::takeTopBill() {
  if (targetStack_.empty()) return nullptr;
  eng::Ref<eng::Object> top = targetStack_.back();
  targetStack_.pop_back();
  return top.get();
}

// The bills stay listed in the stack while they fly, which is what lets restack() find them and
// put them back in their old order.
void RoundSteps::scatterStack() {
  for (auto& bill : targetStack_) {
    if (!bill) continue;
    if (auto* body = bill->getComponent<eng::Rigidbody>()) {
      body->setKinematic(false);
      body->addForce({0, 0, 5}, eng::ForceMode::Impulse);
    }
  }
}

void RoundSteps::restack() {
  for (std::size_t i = 0; i < targetStack_.size(); ++i) {
    eng::Object* bill = targetStack_[i].get();
    if (!bill) continue;
    // Made kinematic before it is moved, so the impulse from scatterStack() no longer drives the
    // bill out of its place.
    if (auto* body = bill->getComponent<eng::Rigidbody>()) body->setKinematic(true);
    if (targetStackPosition_)
      bill->setPosition(targetStackPosition_->position() +
                        eng::Vec3{0, tuning::kBillSpacing * static_cast<float>(i), 0});
    // Sets the rotation outright where newBill() adds a turn to the template's, because a
    // scattered bill may have tumbled to any angle.
    bill->setLocalRotation(eng::Quat::euler({0, static_cast<float>(world().random().range(-20, 20)), 0}));
  }
}

void RoundSteps::SetDiscoBucks() {
  for (auto it = targetStack_.rbegin(); it != targetStack_.rend(); ++it)
    if (*it)
      if (auto* bucks = (*it)->getComponent<hazards::BucksController>()) bucks->SetDisco(true);
  show(feverText_, true);
}

eng::Object* RoundSteps::stepBarGroup() const {
  return roundProgressBar_ ? roundProgressBar_->parent() : nullptr;
}

eng::Object* RoundSteps::bossBarGroup() const {
  return bossProgressBar_ ? bossProgressBar_->parent() : nullptr;
}

void RoundSteps::showProgressGroups() {
  const core::RunState& run = core::gameSession(world()).run;
  // With 5 steps in a round, steps 5 and 10 are boss steps and show the boss bar; a round length
  // of 0 never gives one.
  const bool boss = run::isBossStep(run.roundStep, run.stepsInRound);
  if (eng::Object* steps = stepBarGroup()) steps->setActive(!boss);
  if (eng::Object* bossBar = bossBarGroup()) bossBar->setActive(boss);
}

void RoundSteps::emptyBossBar() {
  if (!bossProgressBar_) return;
  const eng::Vec3 s = bossProgressBar_->localScale();
  bossProgressBar_->setLocalScale({0, s.y, s.z});
}

void RoundSteps::showRod(bool on) { show(fishRodInstance_, on); }

// The height follows the live stack: 20 bills put the rod at 0.075 * 20 + 8 = 9.5. Call it again
// whenever the stack's size changes, since nothing here tracks it.
void RoundSteps::placeRod() {
  if (!fishRodInstance_) return;
  fishRodInstance_->setPosition(
      {0, tuning::kArmRisePerBill * static_cast<float>(targetStack_.size()) + tuning::kRodHeight,
       tuning::kRodDepth});
}

// Expects the previous stack to be used up, as the new bills are placed from index 0 without
// clearing the old ones. The flags come first because ShowFishRod() reads isDead and isPlaying,
// and the stack comes before placeRod(), which measures it.
void RoundSteps::InitRoundStep() {
  if (!controller_) return;
  GameController& gc = *controller_;
  core::RunState& state = gc.runState();
  auto& prefs = world().prefs();
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->progressionEvent(platform::ProgressionStatus::Start, "Game",
                                "Stage" + std::to_string(state.roundStep));

  state.autoGrab = false;
  state.canGrabAgain = true;
  state.stackHeight = 0;
  state.fastCombo = 0;
  state.isDead = false;
  state.isPlaying = true;
  state.grabbed = false;
  state.grabProcessStarted = false;
  state.timeSinceLastGrab = 120;  // above the chain window: the first bill of a step never chains

  if (ArmOutfit* outfit = gc.outfit()) outfit->showHolding(false);
  // SetDiscoBucks() turns this label on, so a new step has to turn it off again.
  show(feverText_, false);
  show(gc.trophiesUiTag, false);
  if (auto* animator = getComponent<eng::Animator>()) animator->play(names::kArmIdleState);

  const bool boss = run::isBossStep(state.roundStep, state.stepsInRound);
  const int round = core::keys::round.read(prefs);
  hazards::GuillotineController* guillotine = gc.guillotine.get();
  if (guillotine) {
    // A boss step passes a delay of 1.25 seconds, any other step 0.5.
    guillotine->ResetGuillotine(round, state.roundStep,
                                boss ? tuning::kBossAppearDelay : tuning::kStepAppearDelay, boss);
    guillotine->Launch();
  }

  // The stack, bottom first; the set keeps every bill of the step, piled or not.
  std::vector<eng::Ref<eng::Object>> set;
  if (guillotine && bucksTemplate_) {
    const int n = guillotine->bucksAmount;
    // A negative amount cast straight to size_t would ask for an enormous reserve; clamped to 0,
    // it simply yields an empty set, as the loop below does not run either.
    set.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) set.push_back(newBill(i).ref());
  }
  bucksList_.push_back(std::move(set));
  // Bills of the step just played survive into this one. When the third set is added, the first
  // set's remaining bills are destroyed, including those already taken off the stack.
  if (bucksList_.size() > 2) {
    for (auto& bill : bucksList_.front())
      if (bill) world().destroy(*bill);
    bucksList_.erase(bucksList_.begin());
  }

  if (MoneyDisplay* money = gc.moneyDisplay()) money->RefreshScoreField();
  if (nextRoundNumberField_) nextRoundNumberField_->text = std::to_string(core::keys::round.read(prefs) + 1);

  // The bar's boss name belongs to boss steps only.
  ShowBossName();
  if (boss) {
    // Has to follow ShowBossName(), which would otherwise switch the bar's name back on while the
    // announcement shows its own.
    BossShout();
    if (bossProgressBar_) {
      const eng::Vec3 s = bossProgressBar_->localScale();
      bossProgressBar_->setLocalScale({1, 1, s.z});
    }
    if (!stepIndicators_.empty() && stepIndicators_.back())
      stepIndicators_.back()->color = imageColor(roundProgressBar_.get());
    setRoundLabel(roundLabelField_, state.roundStep);
  }
  // The first step fills in its bar and label here and does not wait for PreGuillotineAppear().
  if (state.roundStep == 1) {
    RefreshRoundProgressBar();
    setRoundLabel(roundLabelField_, state.roundStep);
  }

  // The rod is created once and kept for later steps, so its bodies are unlocked only after that
  // first creation.
  if (!fishRodInstance_ && fishRodTemplate_) {
    fishRodInstance_ = world().instantiate(*fishRodTemplate_).ref();
    startRoutine(UnlockFishRod());
  }
  startRoutine(ShowFishRod());
  placeRod();
}

void RoundSteps::PreGuillotineAppear() {
  const core::RunState& state = core::gameSession(world()).run;
  if (state.roundStep > 1)
    if (auto* haptics = platform::services(world()).haptics.get())
      haptics->impact(platform::ImpactStyle::Medium);
  // The refresh picks its bar by which group is active now, so it works on the group shown before
  // showProgressGroups() switches them below.
  RefreshRoundProgressBar();
  RefreshBg();
  setRoundLabel(roundLabelField_, state.roundStep);
  showProgressGroups();
}

void RoundSteps::RefreshRoundProgressBar() {
  eng::Object* bossBar = bossBarGroup();
  // The active group decides the branch, not the step number. The fill is the share of bills left:
  // 12 of 20 gives 0.6 and a full heart, 10 of 20 gives 0.5 and a broken one. An amount of 0
  // counts as an empty bar.
  if (bossBar && bossBar->activeSelf()) {
    const int amount = controller_ && controller_->guillotine ? controller_->guillotine->bucksAmount : 0;
    const float share =
        amount > 0 ? static_cast<float>(targetStack_.size()) / static_cast<float>(amount) : 0.0f;
    if (bossProgressBar_) {
      const eng::Vec3 s = bossProgressBar_->localScale();
      bossProgressBar_->setLocalScale({share, 1, s.z});
    }
    const bool broken = share <= 0.5f;
    show(bossHeartBroken_, broken);
    show(bossHeartFull_, !broken);
    return;
  }
  const core::RunState& state = core::gameSession(world()).run;
  const eng::Color done = imageColor(roundProgressBar_.get());
  const eng::Color toCome = imageColor(stepBarGroup());
  // On step 3 of 5, r is 3 and indicators 1 and 2 get the done colour. On step 5, r is 0 and none
  // does. Indicator 0 is never recoloured by this loop.
  const int r = state.stepsInRound > 0 ? state.roundStep % state.stepsInRound : 0;
  for (std::size_t i = 1; i < stepIndicators_.size(); ++i)
    if (stepIndicators_[i]) stepIndicators_[i]->color = static_cast<int>(i) <= r - 1 ? done : toCome;
}

void RoundSteps::RefreshBg() {
  const auto [h, s, v] = eng::toHsv(startFloorColor_);
  // The hue moves on by 0.2 or more from the last stored colour, so steps build on each other.
  // From 0.9, a random value of 0.7 shifts it by 0.5 to 1.4, which the floor() below wraps to 0.4.
  const float shifted = h + std::max(tuning::kFloorMinHueShift, world().random().value() - 0.2f);
  // Step 1 keeps the floor material's own colour.
  if (core::gameSession(world()).run.roundStep >= 2)
    startFloorColor_ = eng::Color::hsv(shifted - std::floor(shifted), s, v, 1);
}

void RoundSteps::ShowBossName() {
  const core::RunState& state = core::gameSession(world()).run;
  if (gameUI_BossName_)
    gameUI_BossName_->object().setActive(run::isBossStep(state.roundStep, state.stepsInRound));
}

void RoundSteps::SetBossNameText(std::string_view name) {
  if (gameUI_BossName_) gameUI_BossName_->text = std::string(name);
}

void RoundSteps::BossShout() {
  if (!controller_) return;
  GameController& gc = *controller_;
  if (bossBladeAnimator_) bossBladeAnimator_->setTrigger(names::kBossSlashTrigger);
  if (eng::Object* shout = gc.NewShout(true, 0, tuning::kBossY)) {
    // NewShout() hands back the text object, while anchoring moves the shout's root, which is its
    // parent.
    run::anchorToTop(gc, *shout->parent());
    run::applyShout(*shout, tuning::kBossText, tuning::kBossLook);
  }
  if (gc.sm && gc.source && gc.sm->bossEncounter)
    gc.sm->PlaySingleClip(*gc.source, gc.sm->bossEncounter, false, false);
  BossDescShout();
}

void RoundSteps::BossDescShout() {
  if (!controller_) return;
  GameController& gc = *controller_;
  // Without a boss record the name shout is still made, with an empty text.
  const std::optional<run::BossRecord> boss = run::currentBoss(gc);
  if (eng::Object* name = gc.NewShout(true, 0, tuning::kBossNameY)) {
    run::anchorToTop(gc, *name->parent());
    run::applyShout(*name, boss ? boss->name : std::string(), tuning::kBossNameLook);
    // The bar's own name makes way for the announcement's.
    if (gameUI_BossName_) {
      gameUI_BossName_->object().setActive(false);
      // ShowBossName() tests the step again when it fires, so the name stays hidden if the run has
      // left the boss step by then.
      invoke(names::kShowBossName, tuning::kBossIntroSeconds, [this] { ShowBossName(); });
    }
  }
  eng::Object* rarity = gc.NewShout(true, 0, tuning::kRarityY);
  if (!rarity) return;
  run::anchorToTop(gc, *rarity->parent());
  // A rarity outside the table gets no text: the shout keeps the template's.
  if (boss && boss->rarity >= 0 && static_cast<std::size_t>(boss->rarity) < tuning::kRarityCount) {
    const auto& r = tuning::kRarities[boss->rarity];
    run::applyShout(*rarity, r.text,
                    tuning::setupLook(tuning::kRarityFontSize, tuning::kRaritySpeed, r.color));
  }
}

// Frees every body under the rod half a second after it is created; until then they keep the
// template's constraints.
eng::Routine RoundSteps::UnlockFishRod() {
  co_await eng::wait(0.5f);
  if (fishRodInstance_) {
    std::vector<eng::Rigidbody*> bodies;
    fishRodInstance_->getComponentsInChildren(bodies, true);
    for (auto* body : bodies) body->constraints = eng::Freeze::None;
  }
  co_await eng::wait(1.0f);
}

eng::Routine RoundSteps::ShowFishRod() {
  // Held by reference, so the check after the wait sees the flags as they are then, not as they
  // were at the start.
  const core::RunState& state = core::gameSession(world()).run;
  // Rolls of 0 to 10 pass, which makes 11 chances in 100.
  if (state.isDead || !state.isPlaying || world().random().range(0, 100) > tuning::kRodShowRoll) co_return;
  co_await eng::wait(tuning::kRodShowDelay);
  // A cut or the revive offer meanwhile stops the show.
  if (state.isDead || !fishRodInstance_ || !fishRodInstance_->activeSelf()) co_return;
  if (auto* animator = fishRodInstance_->getComponent<eng::Animator>())
    animator->setTrigger(names::kFishRodShowTrigger);
}

eng::Routine RoundSteps::SetupProgressLine(float delay) {
  const eng::Ref<progression::ProgressController> levelBar =
      controller_ ? controller_->progressController : nullptr;
  if (!levelBar || !levelBar->enabled()) co_return;
  co_await eng::wait(delay);
  // Tested again because the level bar may have been destroyed during the wait.
  if (levelBar) levelBar->Setup(true);
}

}  // namespace run
