/*
 * Turns wallet changes into moving numbers. Two watches set up at creation drive it: a balance
 * change starts a routine that eases the top text, and an earning starts a payout with a burst and
 * two counters. The payout runs on a shared phase number: 0 is idle, 1 counts the earned amount
 * down, and from 2 on the overlay's balance is counted too. Timed routines raise the phase, and
 * runPayoutCounters, called once a frame, moves the counters and ends the payout.
 */
#include "run/money_display.h"

#include <cmath>

#include "core/game_session.h"
#include "core/money_text.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "ui/particle_attractor.h"

namespace run {

using core::Action;
using core::formatMoney;

void MoneyDisplay::setTopText(eng::ui::Text& text) { topMoneyText_ = &text; }

void MoneyDisplay::setOverlayText(eng::ui::Text& text) { overlayMoneyText_ = &text; }

void MoneyDisplay::setEarnedText(eng::ui::Text& text) { earnedText_ = &text; }

void MoneyDisplay::setCollectedSpot(eng::Object& spot) { collectedMoneySpot_ = spot.ref(); }

void MoneyDisplay::setBurst(eng::ParticleSystem& burst) { collectMoneyParticles_ = &burst; }

core::Wallet& MoneyDisplay::wallet() const { return core::gameSession(world()).wallet; }

// onDestroy must undo both watches with the same keys: an equal bound action for the balance, this
// for the earnings.
void MoneyDisplay::onCreate() {
  wallet().watchBalance(Action::bind(this, &MoneyDisplay::onMoneyChanged));
  wallet().watchEarnings(this, [this](int gain) { SetupMoneyTween(gain); });
  if (topMoneyText_) topMoneyText_->text = formatMoney(wallet().balance());
}

void MoneyDisplay::onDestroy() {
  wallet().unwatchBalance(Action::bind(this, &MoneyDisplay::onMoneyChanged));
  wallet().unwatchEarnings(this);
}

void MoneyDisplay::onMoneyChanged() { startRoutine(AnimMoneyText()); }

// Starts at the balance before the change and reads the current one again each frame, so a further
// change during the count moves its target.
eng::Routine MoneyDisplay::AnimMoneyText() {
  const core::Wallet& money = wallet();
  long long shownAmount = money.previousBalance();
  for (;;) {
    const long long balance = money.balance();
    if (shownAmount == balance) co_return;
    const double eased = static_cast<double>(shownAmount) + static_cast<double>(balance - shownAmount) *
                                                                eng::easeFactor(4, world().time().deltaTime);
    // Rounding up makes a rising count gain at least 1 a frame: from 0 towards 3 with a factor of
    // 0.1 it gets 0.3, shown as 1. Falling from 100 to 95 gives 99.5, which rounds back to 100, so
    // the check below jumps to 95.
    long long next = static_cast<long long>(std::ceil(eased));
    // No progress (a falling balance eases by less than one): snap to the balance.
    if (next == shownAmount) next = balance;
    if (topMoneyText_) topMoneyText_->text = formatMoney(next);
    shownAmount = next;
    co_await eng::endOfFrame();
  }
}

eng::Routine MoneyDisplay::IncreaseMoneyText(int current, int earned) {
  const eng::Ref<eng::ui::Text> text = overlayMoneyText_;
  // Widened before adding, so two large ints cannot overflow. With nothing earned the loop is
  // skipped and the total is written at once.
  const long long total = static_cast<long long>(current) + earned;
  long long shownAmount = current;
  while (shownAmount < total) {
    shownAmount += tuning::kCountUpStep;
    co_await eng::endOfFrame();
    if (text) text->text = formatMoney(shownAmount);
  }
  // The last step may overshoot; the total replaces it in the same frame.
  if (text) text->text = formatMoney(total);
}

void MoneyDisplay::SetupMoneyTween(int money) {
  if (collectedMoneySpot_)
    if (auto* attractor = collectedMoneySpot_->getComponent<ui::ParticleAttractor>()) attractor->Setup();
  if (collectMoneyParticles_) {
    auto& bursts = collectMoneyParticles_->bursts;
    if (bursts.empty()) bursts.push_back({});
    // Rounds up so a small gain still throws one particle: at 10 money a particle, 25 gives (25 +
    // 9) / 10 = 3.
    const int count = money > 0 ? (money + tuning::kMoneyPerParticle - 1) / tuning::kMoneyPerParticle : 0;
    bursts[0] = {0, count};
    collectMoneyParticles_->object().setActive(true);
  }
  startRoutine(ActivateCollectedMoneySpot());
  startRoutine(ActivateSecondMoneyTween());
  tempMoneyCounter2_ = static_cast<float>(money);
  tempMoneyCounter_ = static_cast<float>(wallet().balance());
  moneyTweenPhase_ += 1;
  if (auto* haptics = platform::services(world()).haptics.get())
    haptics->impact(platform::ImpactStyle::Medium);
}

eng::Routine MoneyDisplay::ActivateCollectedMoneySpot() {
  co_await eng::wait(tuning::kPayoutSecondPhaseDelay);
  show(collectedMoneySpot_, true);
}

eng::Routine MoneyDisplay::ActivateSecondMoneyTween() {
  co_await eng::wait(tuning::kPayoutSecondPhaseDelay);
  moneyTweenPhase_ += 1;
  co_await eng::wait(tuning::kPayoutParticlesLinger);
  if (collectMoneyParticles_) collectMoneyParticles_->object().setActive(false);
}

void MoneyDisplay::RefreshScoreField() {
  if (overlayMoneyText_) setText(overlayMoneyText_, formatMoney(wallet().balance()));
}

void MoneyDisplay::runPayoutCounters() {
  if (moneyTweenPhase_ < 1) return;
  const float ease = eng::easeFactor(4, world().time().deltaTime);
  tempMoneyCounter2_ += (0 - tempMoneyCounter2_) * ease;
  setText(earnedText_, formatMoney(run::roundHalfEven(tempMoneyCounter2_)));
  if (moneyTweenPhase_ < 2) return;
  // The earned text is pinned to 0 here even if its easing counter has not got there yet.
  setText(earnedText_, formatMoney(0));
  const long long balance = wallet().balance();
  tempMoneyCounter_ += (static_cast<float>(balance) - tempMoneyCounter_) * ease;
  // The counter is a float: it meets the balance as the float nearest to it,
  // so a balance beyond float precision still ends the count, showing exactly.
  const long long shownAmount = run::roundHalfEven(tempMoneyCounter_);
  // Both sides go through float: a balance of 16,777,217 becomes 16,777,216, which the counter can
  // match, and the exact balance is then shown.
  const bool reached = shownAmount == run::roundHalfEven(static_cast<float>(balance));
  setText(overlayMoneyText_, formatMoney(reached ? balance : shownAmount));
  if (reached) moneyTweenPhase_ = 0;
}

void MoneyDisplay::showEarned(int score) {
  if (earnedText_) earnedText_->text = formatMoney(score);
}

void MoneyDisplay::MoveCollectedMoneySpot(eng::Vec3 position) {
  if (collectedMoneySpot_) collectedMoneySpot_->setPosition(position);
}

void MoneyDisplay::moveBurst(eng::Vec3 position) {
  if (collectMoneyParticles_) collectMoneyParticles_->object().setPosition(position);
}

}  // namespace run
