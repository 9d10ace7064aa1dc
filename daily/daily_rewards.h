// The daily login reward: a streak calendar. A reward becomes available 24
// hours after the previous claim (at once for a new player or a new streak),
// and opening the daily panel while one is available claims it. More than 48
// hours after a claim the streak starts again at the first day. When the
// streak outlasts the list of rewards, the calendar starts over at its first
// day: claim k pays rewards[k % the list's length] and the row of day buttons
// shows the current turn of the calendar. The component sits on the game
// controller's object; the rewards, buttons and colours are set by the scene.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "progression/quest.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace progression {
class RewardGiver;
}  // namespace progression

namespace daily {

class DailyRewards : public eng::ComponentOf<DailyRewards> {
 public:
  static constexpr int DAILY_DURATION = 86400;
  // After this long without a claim the streak is broken.
  static constexpr int kStreakBreak = 2 * DAILY_DURATION;

  eng::Ref<eng::Object> panel;
  eng::Ref<eng::Object> uiTag;
  // One per day of the calendar, in order; the colour a button shows is its not-interactable colour.
  std::vector<eng::Ref<eng::ui::Button>> dayButtons;
  // One per day button, in order: the tick shown on a day once it is claimed.
  std::vector<eng::Ref<eng::Object>> claimedMarks;
  eng::Ref<eng::ui::Text> remainingTimerPanel;
  // The menu's countdown; an animator on its object pulses it while a reward waits.
  eng::Ref<eng::ui::Text> remainingTimerMain;
  // The prize of each day (only the reward part counts).
  std::vector<progression::Quest> rewards;
  // Pays the prizes (set by the scene).
  eng::Ref<progression::RewardGiver> rewardGiver;
  eng::Color colorClaimed{0.27f, 0.74f, 0.38f, 1};
  eng::Color colorAvailable{0.98f, 0.77f, 0.2f, 1};
  eng::Color colorClosed{0.3f, 0.32f, 0.38f, 1};
  // Where reward money flies while the panel is open.
  eng::Vec3 panelMoneySpot{-5.88f, 11.42f, 3.2f};
  // The pulse state of the menu countdown's animator.
  static constexpr const char* kPulseState = "Pulse";

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  void OnShowDaily();
  void OnCloseDaily();
  // Claims the reward of claim number `index` of the streak.
  void OnDayReward(int index);

  // What the panel and the tools read.
  double secondsSinceLast() const { return _secondsSinceLast; }
  int unlockedDay() const { return _unlockedDay; }
  bool isNewAvailable() const { return _isNewAvailable; }
  bool isTimerStarted() const { return _isTimerStarted; }
  // Whether day button i shows a claimed day now, and the colour it shows.
  bool dayClaimed(int i) const;
  eng::Color dayButtonColor(int i) const;
  // Seconds until the next reward, never below 0.
  double secondsToNext() const;

 private:
  void load();
  void GetTimeDiff();
  void ResetReward();
  void CheckAvailability();
  void SetDayButtons();
  void showClaimedMark(int i);
  eng::Routine RefreshUI();
  eng::Routine FadeToClaimedColor(int button);
  void showBadge();
  void stopPulse();
  int storedDay() const;

  double _secondsSinceLast = 0;
  int _unlockedDay = 0;
  bool _isNewAvailable = false;
  bool _isTimerStarted = false;

  bool loaded_ = false;
  eng::RoutineId refreshRoutine_;
  std::vector<eng::RoutineId> fades_;
};

}  // namespace daily
