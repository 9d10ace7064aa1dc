/*
 * Runs two prize wheels that share one payout step, payWheel. The boss path stops the hand, opens
 * the panel after a pause, lets the wheel spin and, on its completion callback, pays the result;
 * then it either closes the panel or offers another spin for a video. The trophy path takes the
 * price from the wallet, opens its own panel and, on completion, pays and brings the trophy room's
 * buttons back. The stun flag in the session's run state holds the hand, so each way of closing
 * the boss panel has to clear it.
 */
#include "run/reward_wheels.h"

#include "core/game_session.h"
#include "core/saved_state.h"
#include "core/wallet.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "hazards/guillotine_controller.h"
#include "progression/fortune_wheel_controller.h"
#include "progression/reward_giver.h"
#include "progression/trophies_controller.h"
#include "run/game_controller.h"
#include "run/run_helpers.h"
#include "ui/salute_particles_controller.h"

namespace run {

using hazards::GuillotineController;
using progression::FortuneWheelController;
using progression::RewardGiver;
using progression::TrophiesController;

namespace {

// Prizes of both wheels, by sector.
constexpr int kWheelMoney = 5000;
constexpr int kWheelLevels = 1;
constexpr int kSkinSector = 0;
// The shouts of a prize.
constexpr float kShoutY = 50;
constexpr int kShoutFontSize = 80;
constexpr float kShoutSpeed = 0.4f;
// The two colour numbers are indexes into the boss wheel's colours, looked up by sectorColor.
constexpr int kPrizeColor = 3;
constexpr int kSkinColor = 0;
// The amount is spelled out by hand here, so it has to change together with kWheelMoney.
constexpr const char* kMoneyShout = "$5000 !";
constexpr const char* kSkinShout = "EXCLUSIVE\nBOSS SKIN!";
// Boss panel pacing, in seconds.
constexpr float kPanelDelay = 1;
constexpr float kSkinCloseDelay = 1;
constexpr float kSkinFreeDelay = 0.5f;
constexpr float kContinueDelay = 0.3f;
constexpr float kChoiceFreeDelay = 0.3f;
constexpr float kReplayFreeDelay = 0.75f;
constexpr int kReplaySalutes = 5;

using eng::show;
using run::shown;

// The run state is held by reference across the wait, so it must outlive the routine.
eng::Routine waitThenFree(core::RunState& run, float seconds) {
  co_await eng::wait(seconds);
  run.isStun = false;
}

}  // namespace

void RewardWheels::setBossPanel(eng::Object& panel, eng::Object& replayButton, eng::Object& continueButton) {
  bossRewardUI_panel_ = panel.ref();
  bossRewardUI_replayBtn_ = replayButton.ref();
  bossRewardUI_continueBtn_ = continueButton.ref();
}

void RewardWheels::setBossWheel(FortuneWheelController& wheel) { bossForuneWheel_ = &wheel; }

void RewardWheels::setFortunePanel(eng::Object& panel) { menuUI_Fortune_ = panel.ref(); }

void RewardWheels::setTrophyWheel(FortuneWheelController& wheel) { trophyForuneWheel_ = &wheel; }

void RewardWheels::setTrophyRoom(TrophiesController& room) { trophies_ = &room; }

void RewardWheels::setGuillotine(GuillotineController& guillotine) { guillotine_ = &guillotine; }

void RewardWheels::setRewardGiver(RewardGiver& giver) { rewardGiver_ = &giver; }

void RewardWheels::setSalute(ui::SaluteParticlesController& salute) { saluteParticles_ = &salute; }

void RewardWheels::setController(GameController& gc) { controller_ = &gc; }

// The boss wheel's colours serve the shouts of both wheels. White stands in when that wheel is not
// set or has no colour at the index.
eng::Color RewardWheels::sectorColor(int i) const {
  if (bossForuneWheel_ && i >= 0 && static_cast<std::size_t>(i) < bossForuneWheel_->defaultColors.size())
    return bossForuneWheel_->defaultColors[static_cast<std::size_t>(i)];
  return eng::Color::white();
}

void RewardWheels::salute(int bursts) {
  if (saluteParticles_) saluteParticles_->RequestSalute(bursts);
}

void RewardWheels::setStun(bool on) { core::gameSession(world()).run.isStun = on; }

void RewardWheels::freeHandAfter(float seconds) {
  startRoutine(waitThenFree(core::gameSession(world()).run, seconds));
}

// Shouts and pays a wheel's result; answers the prize paid. The wheels differ only in how their
// money reaches the balance: the boss wheel's into the balance only (a prize, not earnings), the
// trophy wheel's through the whole money path (particles, missions, total).
RewardWheels::Prize RewardWheels::payWheel(int result, int bossId, bool throughRewards) {
  // Odd sectors 1, 3 and 5 pay money, 2 and 4 a level, and 0 the skin; a result outside 0 to 5
  // pays nothing. A result of 4, for example, gives one level.
  Prize prize = Prize::None;
  if (result == 1 || result == 3 || result == 5)
    prize = Prize::Money;
  else if (result == 2 || result == 4)
    prize = Prize::Level;
  else if (result == kSkinSector)
    prize = Prize::Skin;
  eng::Object* s = controller_ ? controller_->NewShout(true, 0, kShoutY) : nullptr;
  auto setup = [&](const char* text, int color) {
    if (s) GameController::SetupShout(*s, text, sectorColor(color), kShoutFontSize, kShoutSpeed);
  };
  auto& prefs = world().prefs();
  switch (prize) {
    case Prize::Money:
      setup(kMoneyShout, kPrizeColor);
      if (!throughRewards)
        core::gameSession(world()).wallet.add(kWheelMoney);
      else if (rewardGiver_)
        rewardGiver_->GiveMoney(kWheelMoney);
      break;
    case Prize::Level:
      setup("", kPrizeColor);
      if (rewardGiver_) rewardGiver_->GiveLevel(kWheelLevels);
      break;
    case Prize::Skin:
      setup(kSkinShout, kSkinColor);
      core::keys::newShop.write(prefs, 1);
      // The flag is stored per boss: the boss wheel passes the room's randomly selected boss, the
      // trophy wheel the current selection, and both pass 0 when there is no trophy room.
      core::keys::bossSkinWon(bossId).write(prefs, 1);
      break;
    case Prize::None:
      break;
  }
  return prize;
}

void RewardWheels::ShowBossWheel() {
  if (bossForuneWheel_) {
    // The callback tests a Ref when it is called instead of trusting a bare this, so a completion
    // that comes when the Ref is empty does nothing.
    eng::Ref<RewardWheels> self = this;
    bossForuneWheel_->completedCallback = [self] {
      if (self) self->BossWheelCallback();
    };
  }
  // The hand is stopped right away, not when the panel appears, so it cannot move during the
  // delay.
  setStun(true);
  // Every panel starts with its one replay on offer.
  if (bossForuneWheel_) bossForuneWheel_->playedTime = 0;
  startRoutine(DelayBossWheel());
}

eng::Routine RewardWheels::DelayBossWheel() {
  co_await eng::wait(kPanelDelay);
  show(bossRewardUI_panel_, true);
  // Enabling is what starts the spin, so it waits until the panel is up. The buttons stay hidden
  // until there is a result, and the guillotine stays off until BossWheel_Dismiss.
  if (bossForuneWheel_) bossForuneWheel_->setEnabled(true);
  show(bossRewardUI_replayBtn_, false);
  show(bossRewardUI_continueBtn_, false);
  if (guillotine_) guillotine_->object().setActive(false);
}

void RewardWheels::BossWheelCallback() { startRoutine(ProcessBossWheel()); }

eng::Routine RewardWheels::ProcessBossWheel() {
  eng::Ref<FortuneWheelController> wheel = bossForuneWheel_;
  if (!wheel) co_return;
  while (wheel && !wheel->isFinished) co_await eng::endOfFrame();
  // The wheel may have gone during the wait above, so the Ref is tested again before its result is
  // read.
  if (!wheel) co_return;
  const int bossId = trophies_ ? trophies_->selectedRandomBossId : 0;
  // A skin ends the panel without a replay offer. The hand is freed 1 + 0.5 = 1.5 seconds after
  // the payout, by this routine, because the continue button is hidden and the dismissal therefore
  // leaves the stun alone.
  if (payWheel(wheel->result, bossId, false) == Prize::Skin) {
    co_await eng::wait(kSkinCloseDelay);
    BossWheel_Dismiss();
    co_await eng::wait(kSkinFreeDelay);
    setStun(false);
    co_return;
  }
  // Switched off so that replayPaid can enable it again, which is what makes it spin a second
  // time.
  wheel->setEnabled(false);
  if (wheel->playedTime < 2) {
    // The panel's first spin: the player may spin once more for a video. The hand stays stopped
    // until the panel closes: the next step is already laid out behind it.
    show(bossRewardUI_replayBtn_, true);
    co_await eng::wait(kContinueDelay);
    show(bossRewardUI_continueBtn_, true);
  } else {
    salute(kReplaySalutes);
    // replayPaid hid the continue button, so this dismissal does not free the hand; the lines
    // below do, after their own pause.
    BossWheel_Dismiss();
    co_await eng::wait(kReplayFreeDelay);
    setStun(false);
  }
}

// Only asks for the video and sets the callback again. The spin itself waits for replayPaid.
void RewardWheels::BossWheel_Replay() {
  if (controller_) controller_->askForVideo(GameController::RewardedAdsRequest::REPLAYBOSSWHEEL);
  if (bossForuneWheel_) {
    eng::Ref<RewardWheels> self = this;
    bossForuneWheel_->completedCallback = [self] {
      if (self) self->BossWheelCallback();
    };
  }
}

void RewardWheels::replayPaid() {
  // Enabling the wheel spins it anew.
  if (bossForuneWheel_) bossForuneWheel_->setEnabled(true);
  // playedTime is not reset here, so the count carries on from the first spin. Hiding the continue
  // button also matters later: BossWheel_Dismiss takes a visible one as the player's choice.
  show(bossRewardUI_replayBtn_, false);
  show(bossRewardUI_continueBtn_, false);
}

void RewardWheels::BossWheel_Dismiss() {
  // Closed from the player's choice (continue, or a replay video without reward) the panel frees
  // the hand here; the other ways out free it after their own pause.
  const bool fromChoice = shown(bossRewardUI_panel_) && shown(bossRewardUI_continueBtn_);
  show(bossRewardUI_panel_, false);
  if (guillotine_) guillotine_->object().setActive(true);
  if (bossForuneWheel_) bossForuneWheel_->playedTime = 0;
  if (fromChoice) freeHandAfter(kChoiceFreeDelay);
}

void RewardWheels::ShowTrophyFortune() {
  core::Wallet& wallet = core::gameSession(world()).wallet;
  // The spin button is the gate; a balance that no longer covers the price buys nothing.
  if (wallet.balance() < TROPHIESWHEELPRICE) {
    eng::Log::warning("Trophy wheel: the balance does not cover a spin");
    if (trophies_) trophies_->SetSelected(trophies_->currentSelection, true);
    return;
  }
  show(menuUI_Fortune_, true);
  if (trophies_) {
    show(trophies_->shareBtnObj, false);
    if (trophies_->spinWheelBtn) trophies_->spinWheelBtn->object().setActive(false);
  }
  if (trophyForuneWheel_) {
    eng::Ref<RewardWheels> self = this;
    trophyForuneWheel_->completedCallback = [self] {
      if (self) self->ProcessTrophyWheel();
    };
  }
  // The check at the top has already made sure the balance covers this; a balance equal to the
  // price is enough.
  wallet.spend(TROPHIESWHEELPRICE);
}

void RewardWheels::ProcessTrophyWheel() {
  const int selection = trophies_ ? trophies_->currentSelection : 0;
  // True sends a money prize through the reward giver, unlike the boss wheel. The result is paid
  // before the panel closes and the room is refreshed.
  if (trophyForuneWheel_) payWheel(trophyForuneWheel_->result, selection, true);
  show(menuUI_Fortune_, false);
  if (!trophies_) return;
  trophies_->SetSelected(trophies_->currentSelection, true);
  show(trophies_->shareBtnObj, true);
  if (trophies_->spinWheelBtn) trophies_->spinWheelBtn->object().setActive(true);
}

}  // namespace run
