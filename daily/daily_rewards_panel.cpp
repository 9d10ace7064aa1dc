// The daily panel: claiming on opening, the row of day buttons with their
// colours and fade, the badge and both countdowns.
#include <climits>
#include <cmath>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "daily/daily_rewards.h"
#include "daily/menu_hooks.h"
#include "daily/seconds_to_string.h"
#include "daily/stored_moment.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "progression/reward_giver.h"

namespace daily {

using core::offered;

namespace {
bool near(eng::Color a, eng::Color b) {
  constexpr float kTolerance = 0.004f;
  return std::fabs(a.r - b.r) < kTolerance && std::fabs(a.g - b.g) < kTolerance &&
         std::fabs(a.b - b.b) < kTolerance && std::fabs(a.a - b.a) < kTolerance;
}
}  // namespace

void DailyRewards::showBadge() {
  show(uiTag, true);
  // The menu's countdown pulses again while a reward waits.
  if (remainingTimerMain)
    if (auto* pulse = remainingTimerMain->getComponent<eng::Animator>(); pulse && !pulse->isPlaying())
      pulse->play(kPulseState);
}

void DailyRewards::stopPulse() {
  if (!remainingTimerMain) return;
  if (auto* pulse = remainingTimerMain->getComponent<eng::Animator>()) pulse->stop();
  // The pose would freeze mid-pulse: the countdown rests at its own size.
  remainingTimerMain->object().setLocalScale(eng::Vec3::one());
}

bool DailyRewards::dayClaimed(int i) const {
  const int n = static_cast<int>(dayButtons.size());
  if (n == 0) return false;
  // The row shows the current turn of the calendar; a turn just completed shows whole until the next day
  // comes.
  const int day = _unlockedDay % n;
  if (_unlockedDay > 0 && day == 0 && !_isNewAvailable) return true;
  return i < day;
}

eng::Color DailyRewards::dayButtonColor(int i) const {
  const int n = static_cast<int>(dayButtons.size());
  if (n == 0) return colorClosed;
  if (dayClaimed(i)) return colorClaimed;
  if (i > _unlockedDay % n) return colorClosed;
  return _isNewAvailable ? colorAvailable : colorClosed;
}

void DailyRewards::showClaimedMark(int i) {
  if (i >= 0 && static_cast<std::size_t>(i) < claimedMarks.size())
    show(claimedMarks[static_cast<std::size_t>(i)], dayClaimed(i));
}

void DailyRewards::SetDayButtons() {
  for (std::size_t i = 0; i < dayButtons.size(); ++i) {
    eng::ui::Button* b = dayButtons[i].get();
    if (!b) continue;
    // The buttons only show the calendar: their colour is the not-interactable one.
    b->setInteractable(false);
    b->setColors(b->normalColor(), dayButtonColor(static_cast<int>(i)));
    showClaimedMark(static_cast<int>(i));
  }
}

void DailyRewards::OnShowDaily() {
  load();
  show(panel, true);
  if (MenuHooks* arm = offered<MenuHooks>(world())) arm->SetMainMenuUI(false, false, false);
  // One countdown for the rest of the scene, from the first opening on.
  if (!world().routines().isRunning(refreshRoutine_)) refreshRoutine_ = startRoutine(RefreshUI());
  if (_isNewAvailable) OnDayReward(_unlockedDay);
  // Reward money flies to the panel.
  if (MenuHooks* arm = offered<MenuHooks>(world())) arm->MoveCollectedMoneySpot(panelMoneySpot);
}

void DailyRewards::OnDayReward(int index) {
  load();
  progression::RewardGiver* g = rewardGiver.get();
  if (!g) {
    eng::Log::error("no reward giver to pay the daily reward; it stays available");
    return;
  }
  if (index < 0) index = 0;
  if (!rewards.empty())
    g->GiveReward(rewards[static_cast<std::size_t>(index) % rewards.size()]);
  else
    eng::Log::error("there are no daily rewards to pay");
  // The claim counts even without a prize, so the streak and its day stay consistent.
  _unlockedDay = _unlockedDay < INT_MAX ? _unlockedDay + 1 : INT_MAX;
  core::keys::unlockedDay.write(world().prefs(), _unlockedDay);
  daily::storeNow(core::keys::lastDailyRewardTime, world());
  _secondsSinceLast = 0;
  _isNewAvailable = false;
  _isTimerStarted = true;
  show(uiTag, false);
  stopPulse();
  if (!dayButtons.empty()) {
    const int button = index % static_cast<int>(dayButtons.size());
    fades_.resize(dayButtons.size());
    eng::RoutineId& fade = fades_[static_cast<std::size_t>(button)];
    if (fade) stopRoutine(fade);
    fade = startRoutine(FadeToClaimedColor(button));
    showClaimedMark(button);
  }
}

eng::Routine DailyRewards::FadeToClaimedColor(int button) {
  eng::Ref<eng::ui::Button> btn = dayButtons[static_cast<std::size_t>(button)];
  while (btn && !near(btn->disabledColor(), colorClaimed)) {
    const float t = eng::clamp01(world().time().deltaTime * 3);
    btn->setColors(btn->normalColor(), eng::lerp(btn->disabledColor(), colorClaimed, t));
    co_await eng::endOfFrame();
  }
  if (btn) btn->setColors(btn->normalColor(), colorClaimed);
}

eng::Routine DailyRewards::RefreshUI() {
  for (;;) {
    if (_isNewAvailable) showBadge();
    const std::string text = SecondsToString::Get(secondsToNext());
    if (remainingTimerMain) remainingTimerMain->text = text;
    if (remainingTimerPanel) remainingTimerPanel->text = "Next daily reward in " + text;
    co_await eng::wait(1);
  }
}

void DailyRewards::OnCloseDaily() {
  show(panel, false);
  if (MenuHooks* arm = offered<MenuHooks>(world())) arm->ReturnToMain();
}

}  // namespace daily
