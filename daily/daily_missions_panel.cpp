// The missions panel: the three slots, paying completed missions one after
// another, the progress bars, the completion sparks and the countdown.
#include <algorithm>
#include <climits>
#include <vector>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "daily/daily_missions.h"
#include "daily/menu_hooks.h"
#include "daily/seconds_to_string.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/reward_giver.h"

namespace daily {

using core::offered;

bool DailyMissions::panelShown() const { return panel && panel->activeSelf(); }

// Redraws everything from the current mission state, so it can be repeated after a change, as
// GetReward does after a payment.
void DailyMissions::SetMissionsUI(bool animated) {
  for (int i = 0; i < kSlots; ++i) SetupMissionPanel(slot(i), i, animated);
  setText(remainingMissionsMain, std::to_string(_currMissCompleted) + "/3");
  show(newMissionsBtn, _currMissCompleted == kSlots);
}

// A slot without a quest gets empty texts and a bar at 0. Drawing a completed but unclaimed
// mission also starts its payment, so a redraw has side effects.
void DailyMissions::SetupMissionPanel(Mission& m, int index, bool animated) {
  const progression::Quest* q = QuestOf(index);
  float target = 0;
  if (!q) {
    setText(m.descText, "");
    setText(m.rewardText, "");
    setText(m.progText, "");
  } else {
    setText(m.descText, q->description);
    setText(m.rewardText, q->GetRewardTxt());
    const int kind = q->isCompleted ? kCompletedIcon : q->GetRewardType();
    if (m.rewardImg) {
      // A mission without a reward has no icon.
      const RewardSprite icon = kind >= 0 ? rewardSprites[static_cast<std::size_t>(kind)] : RewardSprite{};
      m.rewardImg->sprite = icon.sprite;
      m.rewardImg->color = kind >= 0 ? icon.color : eng::Color::clear();
    }
    if (q->isCompleted) {
      setText(m.progText, "Completed");
      // paymentPending_ holds the generation_ for which this slot's payment is waiting. It keeps
      // repeated redraws from queuing a second payment and burst, while an entry left by an
      // earlier set no longer matches and blocks nothing.
      if (!q->isClaimed && paymentPending_[static_cast<std::size_t>(index)] != generation_) {
        startRoutine(GetReward(index));
        startRoutine(CompletionParticlesRoutine(index));
      }
    } else {
      setText(m.progText, std::to_string(q->condition.progression) + "/" + std::to_string(q->condition.goal));
    }
    const int goal = q->condition.goal;
    // Progress 3 of 10 gives 0.3 and 12 of 10 is held at 1; a goal of 0 counts as full, which also
    // avoids dividing by zero.
    target =
        goal > 0 ? eng::clamp01(static_cast<float>(q->condition.progression) / static_cast<float>(goal)) : 1;
  }
  if (!m.slider) return;
  eng::RoutineId& bar = barRoutines_[static_cast<std::size_t>(index)];
  // A bar animation still running would go on writing its old target to the same slider.
  if (bar) stopRoutine(bar);
  bar = {};
  if (animated)
    bar = startRoutine(AnimateProgressBar(m.slider, target));
  else
    m.slider->setValue(target);
}

eng::Routine DailyMissions::GetReward(int index) {
  const int gen = generation_;
  const auto at = static_cast<std::size_t>(index);
  paymentPending_[at] = gen;
  // One payment at a time: a claim waits for the one before it.
  while (_isGettingReward || !rewardGiver) {
    co_await eng::endOfFrame();
    if (generation_ != gen) co_return;  // a new set was dealt meanwhile
  }
  paymentPending_[at] = -1;
  // Looked up only after the wait, since the mission can have changed while other payments ran.
  progression::Quest* q = QuestOf(index);
  if (!q || !q->isCompleted || q->isClaimed) co_return;
  _isGettingReward = true;
  // Claimed before paying, so that whatever the payment sets off cannot pay this mission again.
  q->isClaimed = true;
  auto& prefs = world().prefs();
  core::keys::dailyMissionClaimed(index + 1).write(prefs, 1);
  if (_totalMissionsClaimed < INT_MAX) ++_totalMissionsClaimed;
  core::keys::totalMissionsClaimed.write(prefs, _totalMissionsClaimed);
  rewardGiver->GiveReward(*q);
  // The payment may have advanced another mission (a Money or Level mission): show it as it is now.
  if (panelShown()) SetMissionsUI(true);
  // _isGettingReward stays set through this pause, so the next queued payment starts only after
  // it.
  co_await eng::wait(0.2f);
  _isGettingReward = false;
}

// Bars only grow gradually: a lower target, or a speed of 0 or less, is applied at once. With
// fillingSpeed 0.5, going from 0.2 to 0.7 takes one second, and std::min lands the last step
// exactly on the target, which ends the loop.
eng::Routine DailyMissions::AnimateProgressBar(eng::Ref<eng::ui::Slider> slider, float newValue) {
  if (!slider) co_return;
  if (fillingSpeed <= 0 || slider->value() > newValue) {
    slider->setValue(newValue);
    co_return;
  }
  while (slider && slider->value() < newValue) {
    slider->setValue(std::min(newValue, slider->value() + world().time().deltaTime * fillingSpeed));
    co_await eng::endOfFrame();
  }
}

eng::Routine DailyMissions::CompletionParticlesRoutine(int index) {
  eng::Ref<eng::Object> holder = slot(index).particles;
  if (!holder) co_return;
  const auto at = static_cast<std::size_t>(index);
  std::vector<eng::Ref<eng::Object>> copies;
  for (const eng::Ref<eng::Object>& effect : {buyParticleL, buyParticleR})
    if (effect) copies.push_back(world().instantiate(*effect, holder.get()).ref());
  holder->setActive(true);
  // Bursts of one slot can overlap, so the holder is hidden only when this count falls back to 0.
  ++burstsShowing_[at];
  co_await eng::wait(3);
  for (auto& copy : copies)
    if (copy) world().destroy(*copy);
  if (--burstsShowing_[at] <= 0) {
    burstsShowing_[at] = 0;
    if (holder) holder->setActive(false);
  }
}

void DailyMissions::OnShowPanel() {
  load();
  ++panelShown_;
  SetMissionsUI(true);
  show(panel, true);
  // A quick reopening can find the earlier countdown still in its one-second wait, so it is
  // stopped first. The new one starts after the panel is shown, because RefreshUI ends once
  // panelShown() is false.
  if (refreshRoutine_) stopRoutine(refreshRoutine_);
  refreshRoutine_ = startRoutine(RefreshUI());
  show(uiTag, false);
  if (MenuHooks* arm = offered<MenuHooks>(world())) {
    arm->SetMainMenuUI(false, false, false);
    // Reward money flies to the panel.
    arm->MoveCollectedMoneySpot(panelMoneySpot);
  }
}

eng::Routine DailyMissions::RefreshUI() {
  while (panelShown()) {
    const double left = std::max(0.0, DAILY_DURATION - _secondsSinceStart);
    setText(remainingTimerPanel, "Today's missions end in : " + SecondsToString::Get(left));
    co_await eng::wait(1);
  }
}

void DailyMissions::OnClosePanel() {
  show(panel, false);
  MenuHooks* arm = offered<MenuHooks>(world());
  if (arm) arm->SetMainMenuUI(true, false, false);
  // Hidden separately from the panel; the next SetMissionsUI shows it again if all slots are
  // completed.
  show(newMissionsBtn, false);
  if (arm) arm->ReturnToMain();
}

}  // namespace daily
