#include "core/saved_state.h"

namespace keys {

BuiltStringKey currentItem(int itemType) {
  const char* type = itemType >= 0 && itemType < 4 ? kItemTypeNames[itemType] : "Skin";
  return {std::string("current") + type, "Default"};
}

std::string itemName(std::string_view pageSubtitle, int index) {
  return std::string(pageSubtitle) + "_" + std::to_string(index);
}

BuiltIntKey itemUnlocked(std::string_view name) { return {std::string(name), 0}; }
BuiltIntKey bossDefeated(int bossId) { return {"boss" + std::to_string(bossId), 0}; }
BuiltIntKey shineBoss(int bossId) { return {"shine_boss" + std::to_string(bossId), 0}; }
BuiltIntKey bossSkinWon(int bossId) { return {"Boss rewards_" + std::to_string(bossId), 0}; }
BuiltIntKey dailyMissionId(int slot) { return {"DailyMissionId" + std::to_string(slot), -1}; }
BuiltIntKey dailyMissionProgress(int slot) { return {"DailyMissionProgress" + std::to_string(slot), -1}; }
BuiltIntKey dailyMissionClaimed(int slot) { return {"DailyMissionClaimed" + std::to_string(slot), 0}; }

std::vector<KeyInfo> fixedKeys() {
  std::vector<KeyInfo> list;
  for (const IntKey* k :
       {&isBlood,      &isHaptic,    &isSound,    &launchCount, &firstLaunch,   &currentMoney,
        &totalMoney,   &level,       &newTier,    &round,       &bestScore,     &rateUs,
        &grabHintSeen, &newShop,     &newTrophy,  &isFollowFB,  &isFollowInsta, &totalMissionsClaimed,
        &unlockedDay,  &gdprCountry, &gdprConsent})
    list.push_back({k->name, false});
  list.push_back({bestRoundAtGameOver.name, false});
  list.push_back({isHoldToGrab, false});
  list.push_back({isScreenShake, false});
  list.push_back({lastDailyMissionsTime.name, true});
  list.push_back({lastDailyRewardTime.name, true});
  for (int type = 0; type < 4; ++type) list.push_back({currentItem(type).name, true});
  for (int slot = 1; slot <= 3; ++slot) {
    list.push_back({dailyMissionId(slot).name, false});
    list.push_back({dailyMissionProgress(slot).name, false});
    list.push_back({dailyMissionClaimed(slot).name, false});
  }
  return list;
}

}  // namespace keys
