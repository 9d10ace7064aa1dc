// The money display: money earned anywhere (the payout through GainMoney,
// rewards and prizes straight into the wallet) flies in with particles and
// counters, and every change of the balance is eased into the top text.
#include <cmath>

#include "core/game_session.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "run/game_controller.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "ui/particle_attractor.h"

using core::formatMoney;

void GameController::GainMoney(int gain) { wallet().earn(gain); }

void GameController::onMoneyChanged() { startRoutine(AnimMoneyText()); }

eng::Routine GameController::AnimMoneyText() {
  const core::Wallet& money = wallet();
  long long shownAmount = money.previousBalance();
  for (;;) {
    const long long balance = money.balance();
    if (shownAmount == balance) co_return;
    const double eased = static_cast<double>(shownAmount) + static_cast<double>(balance - shownAmount) *
                                                                eng::easeFactor(4, world().time().deltaTime);
    long long next = static_cast<long long>(std::ceil(eased));
    // No progress (a falling balance eases by less than one): snap to the balance.
    if (next == shownAmount) next = balance;
    if (topMoneyText) topMoneyText->text = formatMoney(next);
    shownAmount = next;
    co_await eng::endOfFrame();
  }
}

eng::Routine GameController::IncreaseMoneyText(int current, int earned, eng::Ref<eng::ui::Text> text) {
  const long long total = static_cast<long long>(current) + earned;
  long long shownAmount = current;
  while (shownAmount < total) {
    shownAmount += run_tuning::kCountUpStep;
    co_await eng::endOfFrame();
    if (text) text->text = formatMoney(shownAmount);
  }
  // The last step may overshoot; the total replaces it in the same frame.
  if (text) text->text = formatMoney(total);
}

void GameController::SetupMoneyTween(int money) {
  if (collectedMoneySpot)
    if (auto* attractor = collectedMoneySpot->getComponent<ParticleAttractor>()) attractor->Setup();
  if (collectMoneyParticles) {
    auto& bursts = collectMoneyParticles->bursts;
    if (bursts.empty()) bursts.push_back({});
    const int count =
        money > 0 ? (money + run_tuning::kMoneyPerParticle - 1) / run_tuning::kMoneyPerParticle : 0;
    bursts[0] = {0, count};
    collectMoneyParticles->object().setActive(true);
  }
  startRoutine(ActivateCollectedMoneySpot());
  startRoutine(ActivateSecondMoneyTween());
  _tempMoneyCounter2 = static_cast<float>(money);
  _tempMoneyCounter = static_cast<float>(wallet().balance());
  _moneyTweenPhase += 1;
  if (auto* haptics = platform::services(world()).haptics.get())
    haptics->impact(platform::ImpactStyle::Medium);
}

eng::Routine GameController::ActivateCollectedMoneySpot() {
  co_await eng::wait(run_tuning::kPayoutSecondPhaseDelay);
  run::show(collectedMoneySpot, true);
}

eng::Routine GameController::ActivateSecondMoneyTween() {
  co_await eng::wait(run_tuning::kPayoutSecondPhaseDelay);
  _moneyTweenPhase += 1;
  co_await eng::wait(run_tuning::kPayoutParticlesLinger);
  if (collectMoneyParticles) collectMoneyParticles->object().setActive(false);
}

void GameController::RefreshScoreField() {
  if (overlay_moneyText) run::setText(overlay_moneyText, formatMoney(wallet().balance()));
}

namespace run {

void runPayoutCounters(GameController& gc) {
  if (gc._moneyTweenPhase < 1) return;
  const float ease = eng::easeFactor(4, gc.world().time().deltaTime);
  gc._tempMoneyCounter2 += (0 - gc._tempMoneyCounter2) * ease;
  setText(gc.gameoverUI_moneyEarnedText, formatMoney(roundHalfEven(gc._tempMoneyCounter2)));
  if (gc._moneyTweenPhase < 2) return;
  setText(gc.gameoverUI_moneyEarnedText, formatMoney(0));
  const long long balance = gc.wallet().balance();
  gc._tempMoneyCounter += (static_cast<float>(balance) - gc._tempMoneyCounter) * ease;
  // The counter is a float: it meets the balance as the float nearest to it,
  // so a balance beyond float precision still ends the count, showing exactly.
  const long long shownAmount = roundHalfEven(gc._tempMoneyCounter);
  const bool reached = shownAmount == roundHalfEven(static_cast<float>(balance));
  setText(gc.overlay_moneyText, formatMoney(reached ? balance : shownAmount));
  if (reached) gc._moneyTweenPhase = 0;
}

}  // namespace run
