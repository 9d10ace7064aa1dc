#include "progression/quest.h"

namespace progression {

int Quest::GetRewardType() const {
  if (moneyReward != 0) return kMoney;
  if (levelReward != 0) return kLevel;
  if (!itemReward.empty()) return kItem;
  return kNone;
}

std::string Quest::GetRewardTxt() const {
  switch (GetRewardType()) {
    case kMoney:
      return "$" + std::to_string(moneyReward);
    case kLevel:
      return std::to_string(levelReward) + " LVL";
    case kItem:
      return "Exclusive Item";
    default:
      return "Unknow";  // the game's own text for a quest without a reward
  }
}

}  // namespace progression
