// What the level bar and the reward giver ask of the game scene: the tier's show-off decoration on
// the hand, the level-up shout, and where the reward giver is. The run implements it and offers it
// through the session.
#pragma once

namespace progression {

class RewardGiver;

class LevelShow {
 public:
  virtual ~LevelShow() = default;

  virtual void SetShowOff(int tier) = 0;
  virtual void LevelUpShout() = 0;
  // The reward giver tells the scene it is there, at its first enabling.
  virtual void SetRewardGiver(RewardGiver& giver) = 0;
};

}  // namespace progression
