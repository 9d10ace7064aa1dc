// The reward wheels around their spins: the boss wheel that opens after a
// cleared boss step (with one replay for a rewarded video), the trophy wheel
// bought in the trophy room, and the new-tier celebration of the menu.
#include "core/saved_state.h"
#include "core/wallet.h"
#include "engine/core/log.h"
#include "hazards/guillotine_controller.h"
#include "progression/fortune_wheel_controller.h"
#include "progression/reward_giver.h"
#include "progression/trophies_controller.h"
#include "run/collaborators.h"
#include "run/game_controller.h"
#include "run/run_helpers.h"
#include "ui/light_rays.h"

namespace {

// Prizes of both wheels, by sector.
constexpr int kWheelMoney = 5000;
constexpr int kWheelLevels = 1;
constexpr int kSkinSector = 0;
// The shouts of a prize.
constexpr float kShoutY = 50;
constexpr int kShoutFontSize = 80;
constexpr float kShoutSpeed = 0.4f;
constexpr int kPrizeColor = 3;
constexpr int kSkinColor = 0;
constexpr int kNewTierColor = 4;
constexpr const char* kMoneyShout = "$5000 !";
constexpr const char* kSkinShout = "EXCLUSIVE\nBOSS SKIN!";
constexpr const char* kNewTierShout = "NEW ESTATE!";
// Boss panel pacing, in seconds.
constexpr float kPanelDelay = 1;
constexpr float kSkinCloseDelay = 1;
constexpr float kSkinFreeDelay = 0.5f;
constexpr float kContinueDelay = 0.3f;
constexpr float kChoiceFreeDelay = 0.3f;
constexpr float kReplayFreeDelay = 0.75f;
constexpr int kReplaySalutes = 5;
constexpr float kNewTierSeconds = 1;
// The rays behind the new tier's shout outlast the celebration a little, while the shout still floats.
constexpr float kNewTierRaysAfter = 0.8f;
constexpr int kNewTierSalutes = 10;

enum class Prize { None, Money, Level, Skin };

Prize prizeOf(int result) {
  switch (result) {
    case 1:
    case 3:
    case 5:
      return Prize::Money;
    case 2:
    case 4:
      return Prize::Level;
    case kSkinSector:
      return Prize::Skin;
    default:
      return Prize::None;
  }
}

// Both wheels colour their shouts from the boss wheel's sectors.
void shout(GameController& gc, const char* text, int colorIndex) {
  if (eng::Object* s = gc.NewShout(true, 0, kShoutY))
    GameController::SetupShout(*s, text, run::bossWheelColor(gc, colorIndex), kShoutFontSize, kShoutSpeed);
}

void winSkin(GameController& gc, int bossId) {
  auto& prefs = gc.world().prefs();
  core::keys::newShop.write(prefs, 1);
  core::keys::bossSkinWon(bossId).write(prefs, 1);
}

// Shouts and pays a wheel's result; answers the prize paid. The wheels differ
// only in how their money reaches the balance.
Prize payWheel(GameController& gc, int result, int bossId, void (*payMoney)(GameController&)) {
  const Prize prize = prizeOf(result);
  eng::Object* s = gc.NewShout(true, 0, kShoutY);
  auto setup = [&](const char* text, int color) {
    if (s) GameController::SetupShout(*s, text, run::bossWheelColor(gc, color), kShoutFontSize, kShoutSpeed);
  };
  switch (prize) {
    case Prize::Money:
      setup(kMoneyShout, kPrizeColor);
      payMoney(gc);
      break;
    case Prize::Level:
      setup("", kPrizeColor);
      if (gc.rewardGiver) gc.rewardGiver->GiveLevel(kWheelLevels);
      break;
    case Prize::Skin:
      setup(kSkinShout, kSkinColor);
      winSkin(gc, bossId);
      break;
    case Prize::None:
      break;
  }
  return prize;
}

// The boss wheel pays into the balance only: a prize, not earnings.
void addToBalance(GameController& gc) { gc.wallet().add(kWheelMoney); }

// The trophy wheel pays through the whole money path (particles, missions, total).
void giveThroughRewards(GameController& gc) {
  if (gc.rewardGiver) gc.rewardGiver->GiveMoney(kWheelMoney);
}

eng::Routine freeHandAfter(GameController& gc, float seconds) {
  co_await eng::wait(seconds);
  gc.runState().isStun = false;
}

eng::Routine newTierCelebration(GameController& gc) {
  gc.SetMainMenuUI(false, false, false);
  // Shown afresh, so a second celebration in the same visit plays them again.
  show(gc.smokeParticle, false);
  show(gc.smokeParticle, true);
  run::requestSalute(gc, kNewTierSalutes);
  show(gc.sparkleParticle, false);
  show(gc.sparkleParticle, true);
  shout(gc, kNewTierShout, kNewTierColor);
  if (gc.newTierRays) gc.newTierRays->ShowFor(kNewTierSeconds + kNewTierRaysAfter);
  co_await eng::wait(kNewTierSeconds);
  gc.DisplayMainMenu(true);
}

}  // namespace

void GameController::ShowBossWheel() {
  if (bossForuneWheel) {
    eng::Ref<GameController> self = this;
    bossForuneWheel->completedCallback = [self] {
      if (self) self->BossWheelCallback();
    };
  }
  runState().isStun = true;
  // Every panel starts with its one replay on offer.
  if (bossForuneWheel) bossForuneWheel->playedTime = 0;
  startRoutine(DelayBossWheel());
}

eng::Routine GameController::DelayBossWheel() {
  co_await eng::wait(kPanelDelay);
  show(bossRewardUI_panel, true);
  if (bossForuneWheel) bossForuneWheel->setEnabled(true);
  show(bossRewardUI_replayBtn, false);
  show(bossRewardUI_continueBtn, false);
  if (guillotine) guillotine->object().setActive(false);
}

void GameController::BossWheelCallback() { startRoutine(ProcessBossWheel()); }

eng::Routine GameController::ProcessBossWheel() {
  eng::Ref<FortuneWheelController> wheel = bossForuneWheel;
  if (!wheel) co_return;
  while (wheel && !wheel->isFinished) co_await eng::endOfFrame();
  if (!wheel) co_return;
  const int bossId = trophies ? trophies->selectedRandomBossId : 0;
  if (payWheel(*this, wheel->result, bossId, addToBalance) == Prize::Skin) {
    co_await eng::wait(kSkinCloseDelay);
    BossWheel_Dismiss();
    co_await eng::wait(kSkinFreeDelay);
    runState().isStun = false;
    co_return;
  }
  wheel->setEnabled(false);
  if (wheel->playedTime < 2) {
    // The panel's first spin: the player may spin once more for a video. The hand stays stopped
    // until the panel closes: the next step is already laid out behind it.
    show(bossRewardUI_replayBtn, true);
    co_await eng::wait(kContinueDelay);
    show(bossRewardUI_continueBtn, true);
  } else {
    run::requestSalute(*this, kReplaySalutes);
    BossWheel_Dismiss();
    co_await eng::wait(kReplayFreeDelay);
    runState().isStun = false;
  }
}

void GameController::BossWheel_Replay() {
  askForVideo(RewardedAdsRequest::REPLAYBOSSWHEEL);
  if (bossForuneWheel) {
    eng::Ref<GameController> self = this;
    bossForuneWheel->completedCallback = [self] {
      if (self) self->BossWheelCallback();
    };
  }
}

void GameController::BossWheel_Dismiss() {
  // Closed from the player's choice (continue, or a replay video without reward) the panel frees
  // the hand here; the other ways out free it after their own pause.
  const bool fromChoice = run::shown(bossRewardUI_panel) && run::shown(bossRewardUI_continueBtn);
  show(bossRewardUI_panel, false);
  if (guillotine) guillotine->object().setActive(true);
  if (bossForuneWheel) bossForuneWheel->playedTime = 0;
  if (fromChoice) startRoutine(freeHandAfter(*this, kChoiceFreeDelay));
}

void GameController::ShowTrophyFortune() {
  // The spin button is the gate; a balance that no longer covers the price buys nothing.
  if (wallet().balance() < TROPHIESWHEELPRICE) {
    eng::Log::warning("Trophy wheel: the balance does not cover a spin");
    if (trophies) trophies->SetSelected(trophies->currentSelection, true);
    return;
  }
  show(menuUI_Fortune, true);
  if (trophies) {
    show(trophies->shareBtnObj, false);
    if (trophies->spinWheelBtn) trophies->spinWheelBtn->object().setActive(false);
  }
  if (trophyForuneWheel) {
    eng::Ref<GameController> self = this;
    trophyForuneWheel->completedCallback = [self] {
      if (self) self->ProcessTrophyWheel();
    };
  }
  wallet().spend(TROPHIESWHEELPRICE);
}

void GameController::ProcessTrophyWheel() {
  const int selection = trophies ? trophies->currentSelection : 0;
  if (trophyForuneWheel) payWheel(*this, trophyForuneWheel->result, selection, giveThroughRewards);
  show(menuUI_Fortune, false);
  if (!trophies) return;
  trophies->SetSelected(trophies->currentSelection, true);
  show(trophies->shareBtnObj, true);
  if (trophies->spinWheelBtn) trophies->spinWheelBtn->object().setActive(true);
}

void GameController::AnimNewTier() { startRoutine(newTierCelebration(*this)); }
