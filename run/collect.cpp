// Collecting the held bill: the pile, the pay and its shout, the quick-grab
// chain and its strike, and the step's clear; the bonus-stack switch and the
// cheers.
#include <algorithm>
#include <iterator>

#include "core/saved_state.h"
#include "daily/daily_missions.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hazards/bucks_controller.h"
#include "hazards/guillotine_controller.h"
#include "platform/services.h"
#include "run/arm_outfit.h"
#include "run/collaborators.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/reward_wheels.h"
#include "run/round_steps.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "run/scene_names.h"
#include "run/shout_feed.h"

namespace run {

namespace keys = core::keys;

namespace {

// A null root, or one without a RectTransform, is left as it is, so callers can pass a parent that
// may not exist.
void setAnchoredY(eng::Object* root, float y) {
  if (!root) return;
  if (auto* rect = root->getComponent<eng::ui::RectTransform>()) rect->anchoredPosition.y = y;
}

// Takes the bill off the stack: no more collider or body, shown again.
eng::Object* takeTopBill(GameController& gc) {
  // The bill comes off the stack first, so every billCount() read later in the collect is the
  // number still to grab.
  eng::Object* bill = gc.roundSteps()->takeTopBill();
  if (!bill) return nullptr;
  // Collider and body go before the bill is piled, so physics can neither push it nor let it fall
  // from the spot it is given.
  if (auto* box = bill->getComponent<eng::BoxCollider>()) gc.world().destroy(*box);
  if (auto* body = bill->getComponent<eng::Rigidbody>()) gc.world().destroy(*body);
  bill->setActive(true);
  return bill;
}

// Lays the bill on the player's pile.
void pileBill(GameController& gc, eng::Object& bill) {
  // h is the height before this bill: with two bills piled the new one sits 2 * kBillSpacing above
  // the spot, and the next one gets 3.
  const int h = gc.runState().stackHeight;
  gc.runState().stackHeight += 1;
  // The random turn makes the pile look untidy around a fixed offset: a draw of -20 gives -43.47,
  // a draw of 0 gives -23.47.
  bill.rotate({0, static_cast<float>(gc.world().random().range(-20, 20)) - 23.47f, 0});
  if (gc.grabbedMoneySpot) {
    eng::Object* parent = gc.grabbedMoneySpot->parent();
    // The bill hangs two levels above the spot, or at no parent when the spot has none, so it does
    // not move as the spot's own child.
    bill.setParent(parent ? parent->parent() : nullptr, true);
    bill.setPosition(gc.grabbedMoneySpot->position() +
                     eng::Vec3{0, tuning::kBillSpacing * static_cast<float>(h), 0});
  }
  // Without a spot the bill stays where it was, but it still raises stackHeight and still joins
  // the received stack.
  gc.receivedStack.push_back(bill.ref());
}

// The chain shout under the play screen, so it exists only there.
eng::Object* chainShout(GameController& gc, int billsLeft) {
  // Returns the shout's root, which CollectGrabbed() destroys again for a bonus bill, or null when
  // there is no template.
  if (!gc.shoutTemplate) return nullptr;
  eng::Object& root = gc.world().instantiate(*gc.shoutTemplate, gc.gameUI.get(), false);
  // The height depends on the bills left: with 4 left it is 4 * kChainDropPerBill + kChainShoutY,
  // with none left just kChainShoutY.
  setAnchoredY(&root, tuning::kChainDropPerBill * static_cast<float>(billsLeft) + tuning::kChainShoutY);
  if (auto* feed = gc.getComponent<ShoutFeed>()) feed->add(root);
  eng::Object* text = root.child(0);
  if (!text) return &root;
  // Only the font growth stops at MaxCombo. If MaxCombo were 5, a chain of 7 would be drawn at the
  // size of 5 links, while text and colour still get 7.
  const int links = std::min(gc.runState().fastCombo, gc.MaxCombo);
  const eng::Color color = tuning::chainColor(gc.runState().fastCombo);
  run::applyShout(*text, tuning::chainShoutText(gc.runState().fastCombo),
                  {tuning::kChainBaseFontSize + tuning::kChainFontSizeStep * links, 0, true, color});
  return &root;
}

// Ends a cleared step: reports it, moves the step counter on, and schedules the cheer and the next
// step. The counter changes at once but InitRoundStep() runs later, so the old number is kept in a
// local for the boss test.
void clearStep(GameController& gc) {
  auto& prefs = gc.world().prefs();
  if (auto* analytics = platform::services(gc.world()).analytics.get())
    analytics->progressionEvent(platform::ProgressionStatus::Complete, "Game",
                                "Stage" + std::to_string(gc.runState().roundStep), gc.runState().score);
  gc.runState().isPlaying = false;
  const int step = gc.runState().roundStep;
  gc.runState().roundStep += 1;
  // The test needs the step just cleared. Reading roundStep here would ask about the next one and
  // shift the boss rewards by a step.
  if (!run::isBossStep(step, gc.runState().stepsInRound)) {
    gc.invoke(names::kAwesomeShout, tuning::kCheerDelay, [&gc] { gc.AwesomeShout(); });
  } else {
    gc.invoke(names::kRoundShout, tuning::kCheerDelay, [&gc] { gc.RoundShout(); });
    // The stored round rises on boss steps only; CutRevive::ReportScore() sends this same value to
    // the stage board.
    keys::round.write(prefs, keys::round.read(prefs) + 1);
    gc.roundSteps()->emptyBossBar();
    const int id = run::currentBossId(gc);
    core::BuiltIntKey defeated = keys::bossDefeated(id);
    // A first defeat lights the trophy room; a repeated one stores nothing.
    if (defeated.read(prefs) == 0) {
      defeated.write(prefs, 1);
      keys::shineBoss(id).write(prefs, 1);
      keys::newTrophy.write(prefs, 1);
    }
    // These two stand outside the first-defeat check, so a boss beaten before still advances the
    // mission and brings up the wheel.
    if (gc._dailyMissions) gc._dailyMissions->ProgressByType(progression::QuestCondition::Type::Boss, 1);
    if (RewardWheels* wheels = gc.rewardWheels()) wheels->ShowBossWheel();
  }
  gc.invoke(names::kInitRoundStep, tuning::kNextStepDelay, [&gc] { gc.roundSteps()->InitRoundStep(); });
  // The blade is checked before Explode() below, so the shake is skipped only when it had already
  // blown up earlier.
  if (!run::bladeExploded(gc)) run::shakeCamera(gc, tuning::kClearShakeDuration, tuning::kClearShakeAmount);
  if (gc.guillotine) gc.guillotine->Explode();
}

}  // namespace

// Turns the bill in the hand into pay. The order matters: the bill leaves the stack, the near miss
// and the chain are judged, the score is raised, and only then does the remaining count choose
// between a strike and the step's clear.
void GameController::CollectGrabbed() {
  core::RunState& state = runState();
  if (!state.grabbed || state.isStun) return;
  // The hand is released before the stack is looked at, so an empty stack still frees it, and a
  // second call stops at the grabbed test.
  state.canGrabAgain = true;
  state.grabProcessStarted = false;
  state.grabbed = false;
  if (outfit_) outfit_->showHolding(false);
  if (!steps_ || steps_->billCount() == 0) return;

  // If no bill comes back, nothing is piled, but the code below still pays, as a plain bill or a
  // near miss.
  eng::Object* bill = takeTopBill(*this);
  if (bill) pileBill(*this, *bill);

  // A bonus bill never counts as a near miss.
  const auto* bucks = bill ? bill->getComponent<hazards::BucksController>() : nullptr;
  const bool bonus = bucks && bucks->isDisco;
  const bool nearMiss = !bonus && guillotine && guillotine->WasNearMiss();
  // The reference must bind to the tuning entry itself, because the next test compares addresses.
  // With a copy no bill would count as plain.
  const tuning::BillKind& kind =
      bonus ? tuning::kBonusBill : (nearMiss ? tuning::kNearMissBill : tuning::kPlainBill);
  // Plain bills count up on one shout over the pile; the others shout on their own.
  const bool plain = &kind == &tuning::kPlainBill;
  eng::Object* shout = plain ? nullptr : NewShout(false, 0, 0);
  eng::Object* chain = nullptr;
  // The limit is strict: a grab at exactly MaxComboTime adds no link. A slow grab leaves fastCombo
  // as it is and makes no chain shout.
  if (state.timeSinceLastGrab < MaxComboTime) {
    state.fastCombo += 1;
    const int billsLeft = steps_->billCount();
    // The bill's shout uses the same drop per bill as the chain shout, so the gap between the two
    // stays the same however many bills are left.
    if (shout)
      setAnchoredY(shout->parent(),
                   tuning::kChainDropPerBill * static_cast<float>(billsLeft) + tuning::kBillShoutChainY);
    chain = chainShout(*this, billsLeft);
    run::shakeCamera(*this, tuning::kChainShakeDuration,
                     tuning::kChainShakePerLink * static_cast<float>(std::min(state.fastCombo, MaxCombo)));
  }

  // Added before clearStep() can run, so the score reported for the step includes its last bill.
  state.score += kind.amount;
  if (plain)
    run::tallyBill(*this, kind);
  else if (shout)
    run::applyShout(*shout, run::fillAmount(kind.text, kind.amount), kind.look);
  if (bonus) {
    // The link still counts for a bonus bill, but its chain shout is dropped, which leaves only
    // the rainbow one.
    if (chain) world().destroy(*chain);
    if (shout) run::addRainbow(*shout);
  } else if (auto* haptics = platform::services(world()).haptics.get()) {
    haptics->impact(platform::ImpactStyle::Light);
  }

  if (money_) money_->RefreshScoreField();
  if (steps_->billCount() > 0) {
    // fastCombo can stay at MaxCombo over several grabs, so canHitAgain is what keeps one full
    // chain from striking twice. The last bill never strikes, as clearStep() blows the guillotine
    // up instead.
    if (state.fastCombo == MaxCombo && state.canHitAgain && !run::bladeExploded(*this)) {
      StunGuillotine();
      state.canHitAgain = false;
    }
    steps_->RefreshRoundProgressBar();
  } else {
    clearStep(*this);
  }
  // Reset last, because the chain test above needs the time since the previous grab.
  state.timeSinceLastGrab = 0;
}

// The reward for a full chain. Autograb is switched on even when there is no guillotine to damage.
void GameController::StunGuillotine() {
  run::shakeCamera(*this, tuning::kStrikeShakeDuration, tuning::kStrikeShakeAmount);
  EnableAutograb();
  if (guillotine) guillotine->Damage();
}

void GameController::SetDiscoBucks(bool) {
  if (steps_) steps_->SetDiscoBucks();
}

void GameController::AwesomeShout() {
  if (eng::Object* shout = NewShout(true, 0, tuning::kCheerY)) {
    // The bound is the size of kCheers, so a cheer added to the table joins the draw with no
    // change here.
    const auto pick = world().random().range(0, static_cast<int>(std::size(tuning::kCheers)));
    run::applyShout(*shout, tuning::kCheers[static_cast<std::size_t>(pick)], tuning::kCheerLook);
  }
  run::requestSalute(*this, tuning::kCheerSalutes);
}

// Takes the place of AwesomeShout() after a boss step, so a cleared step gets one of the two. The
// salute is requested even if no shout could be made.
void GameController::RoundShout() {
  if (eng::Object* shout = NewShout(true, 0, tuning::kCheerY))
    run::applyShout(*shout, tuning::kVictoryText, tuning::kVictoryLook);
  run::requestSalute(*this, tuning::kVictorySalutes);
}

// The colour comes from a sector of the reward wheels, and is white when the run has none.
void GameController::LevelUpShout() {
  if (auto* haptics = platform::services(world()).haptics.get())
    haptics->notification(platform::NotificationType::Success);
  if (eng::Object* shout = NewShout(true, 0, tuning::kLevelUpY)) {
    const tuning::ShoutLook look =
        tuning::setupLook(tuning::kLevelUpFontSize, tuning::kLevelUpSpeed,
                          wheels_ ? wheels_->sectorColor(tuning::kLevelUpColorIndex) : eng::Color::white());
    run::applyShout(*shout, tuning::kLevelUpText, look);
  }
}

}  // namespace run
