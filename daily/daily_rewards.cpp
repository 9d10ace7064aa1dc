// The streak of daily rewards: availability after a day, the break after two.
#include "daily/daily_rewards.h"

#include <optional>

#include "core/saved_state.h"
#include "daily/stored_moment.h"
#include "engine/core/log.h"

namespace daily {

namespace keys = core::keys;

void DailyRewards::onCreate() { load(); }

void DailyRewards::load() {
  if (loaded_) return;
  loaded_ = true;
  GetTimeDiff();
  if (_isTimerStarted)
    CheckAvailability();
  else
    show(uiTag, true);
  // Also when the streak was found broken: a reward that waits always has its badge.
  if (_isNewAvailable) showBadge();
  SetDayButtons();
}

void DailyRewards::onStart() {
  // The countdown's animator has started its pulse by now; it pulses only while a reward waits.
  if (!_isNewAvailable) stopPulse();
}

int DailyRewards::storedDay() const {
  const int day = keys::unlockedDay.read(world().prefs());
  if (day >= 0) return day;
  eng::Log::error("the stored daily reward day " + std::to_string(day) +
                  " is below 0; the streak starts again");
  return 0;
}

void DailyRewards::GetTimeDiff() {
  const std::optional<std::int64_t> seconds = daily::secondsSinceStored(keys::lastDailyRewardTime, world());
  if (!seconds) {
    ResetReward();
    return;
  }
  // A claim dated ahead of the clock (the clock was set back) makes the next reward come that much later.
  _secondsSinceLast = static_cast<double>(*seconds);
  _isTimerStarted = true;
}

void DailyRewards::ResetReward() {
  _secondsSinceLast = 0;
  _unlockedDay = 0;
  _isNewAvailable = true;
  _isTimerStarted = false;
  keys::unlockedDay.write(world().prefs(), 0);
  keys::lastDailyRewardTime.write(world().prefs(), "0");
}

void DailyRewards::CheckAvailability() {
  _unlockedDay = storedDay();
  if (_secondsSinceLast <= DAILY_DURATION) return;
  if (_secondsSinceLast > kStreakBreak) {
    ResetReward();
    return;
  }
  _isNewAvailable = true;
  showBadge();
}

void DailyRewards::onUpdate() {
  load();
  if (!_isTimerStarted) return;
  _secondsSinceLast += world().time().unscaledDeltaTime;
  if (_secondsSinceLast > DAILY_DURATION && !_isNewAvailable) {
    CheckAvailability();
    SetDayButtons();
  }
  if (_secondsSinceLast > kStreakBreak) {
    ResetReward();
    showBadge();
    SetDayButtons();
  }
}

double DailyRewards::secondsToNext() const {
  const double left = DAILY_DURATION - _secondsSinceLast;
  return left > 0 ? left : 0;
}

}  // namespace daily
