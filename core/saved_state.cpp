/*
 * Builds the preference keys whose names depend on an item kind, a boss id or a mission slot, and
 * lists the fixed ones for tools. Each builder only pairs a name with its value when absent; the
 * store is touched later, when the caller reads or writes through the returned key. Changing a
 * prefix or a number here points at other stored data, so saved progress would read as absent.
 */
#include "core/saved_state.h"

namespace core::keys {

StringKey currentItem(ItemType type) {
  // A value outside the table has no key of its own; it reads and writes the first kind's.
  const ItemKind* kind = itemKind(type);
  return {kind ? kind->storedKey : kItemKinds[0].storedKey, "Default"};
}

std::string itemName(std::string_view pageSubtitle, int index) {
  return std::string(pageSubtitle) + "_" + std::to_string(index);
}

BuiltIntKey itemUnlocked(std::string_view name) { return {std::string(name), 0}; }
BuiltIntKey bossDefeated(int bossId) { return {"boss" + std::to_string(bossId), 0}; }
BuiltIntKey shineBoss(int bossId) { return {"shine_boss" + std::to_string(bossId), 0}; }
// A boss's skin is item bossId of the skins' page.
BuiltIntKey bossSkinWon(int bossId) { return itemUnlocked(itemName(itemKind(ItemType::Skin)->page, bossId)); }
// Id and progress are -1 when absent because 0 is a real value for both; the daily missions deal a
// new set when they read -1.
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
  // Both best-round keys share one stored name, so it is listed once.
  list.push_back({bestRoundAtGameOver.name, false});
  list.push_back({isHoldToGrab, false});
  list.push_back({isScreenShake, false});
  list.push_back({lastDailyMissionsTime.name, true});
  list.push_back({lastDailyRewardTime.name, true});
  for (const ItemKind& kind : kItemKinds) list.push_back({kind.storedKey, true});
  // Stored slot names count from 1.
  for (int slot = 1; slot <= 3; ++slot) {
    list.push_back({dailyMissionId(slot).name, false});
    list.push_back({dailyMissionProgress(slot).name, false});
    list.push_back({dailyMissionClaimed(slot).name, false});
  }
  return list;
}

}  // namespace core::keys
