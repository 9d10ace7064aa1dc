/*
 * Splits a quest's reward into its parts and hands each to its keeper: the level bar, the stored
 * unlock keys or the session's wallet.
 */
#include "progression/reward_giver.h"

#include "core/game_session.h"
#include "core/saved_state.h"
#include "progression/level_show.h"
#include "progression/progress_controller.h"
#include "progression/quest.h"

namespace progression {

void RewardGiver::onEnable() {
  if (registered_) return;
  registered_ = true;
  if (LevelShow* show = core::offered<LevelShow>(world())) show->SetRewardGiver(*this);
}

void RewardGiver::GiveReward(const Quest& reward) {
  // RewardLevel overwrites the wallet's total, so levels go first and the money is earned on top
  // of the new total.
  if (reward.levelReward > 0) GiveLevel(reward.levelReward);
  if (!reward.itemReward.empty()) GiveItem(reward.itemReward);
  if (reward.moneyReward > 0) GiveMoney(reward.moneyReward);
}

void RewardGiver::GiveLevel(int levels) {
  LevelShow* show = core::offered<LevelShow>(world());
  if (!show) return;
  show->LevelUpShout();
  ProgressController* pc = levelBar.get();
  if (!pc) return;
  pc->RewardLevel(levels);
  // With a target of 0 there is nothing to fill, so both sliders are set to 0.
  if (pc->enabled()) startRoutine(pc->AnimateLevelUp(0));
}

void RewardGiver::GiveItem(const std::string& item) {
  core::keys::itemUnlocked(item).write(world().prefs(), 1);
}

void RewardGiver::GiveMoney(int money) {
  if (auto* session = world().findModule<core::GameSession>()) session->wallet.earn(money);
}

}  // namespace progression
