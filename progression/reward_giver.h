// Pays rewards out: levels through the level bar, items through their unlock
// keys, money straight into the session's wallet. The game scene learns of it
// from the giver itself, at its first enabling.
#pragma once
#include <string>

#include "engine/core/world.h"

namespace progression {

class ProgressController;
class Quest;

class RewardGiver : public eng::ComponentOf<RewardGiver> {
 public:
  eng::Ref<ProgressController> levelBar;  // levels given are added and animated there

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

}  // namespace progression
