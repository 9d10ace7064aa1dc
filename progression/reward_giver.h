// Pays rewards out: levels through the level bar, items through their unlock
// keys, money through the game controller's money path. The game controller
// reaches it through its rewardGiver field, which the giver fills itself.
// The controller is the session's run hub.
#pragma once
#include <string>

#include "engine/core/world.h"

class Quest;

class RewardGiver : public eng::ComponentOf<RewardGiver> {
 public:
  void onEnable() override;

  // Pays every part of the reward: levels, then the item, then money. The quest's flags stay as they are.
  void GiveReward(const Quest& reward);
  void GiveLevel(int levels);
  // Unlocks the shop item; nothing is equipped.
  void GiveItem(const std::string& item);
  void GiveMoney(int money);

 private:
  bool registered_ = false;
};
