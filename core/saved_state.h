// Every key the game keeps in the preference store, defined once with its
// type and its value when absent. Readers and writers go through these.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/item_kinds.h"
#include "engine/core/prefs.h"

namespace core {

struct IntKey {
  const char* name;
  int whenAbsent;
  int read(const eng::Prefs& p) const { return p.getInt(name, whenAbsent); }
  // Booleans are 1/0; only exactly 1 is true.
  bool isOn(const eng::Prefs& p) const { return read(p) == 1; }
  void write(eng::Prefs& p, int v) const { p.setInt(name, v); }
};

struct StringKey {
  const char* name;
  const char* whenAbsent;
  std::string read(const eng::Prefs& p) const { return p.getString(name, whenAbsent); }
  void write(eng::Prefs& p, std::string_view v) const { p.setString(name, v); }
};

// A key whose name is built from parts (an item name, a boss id, a mission slot).
struct BuiltIntKey {
  std::string name;
  int whenAbsent;
  int read(const eng::Prefs& p) const { return p.getInt(name, whenAbsent); }
  // Unlock and boss flags count any non-zero value.
  bool isSet(const eng::Prefs& p) const { return read(p) != 0; }
  void write(eng::Prefs& p, int v) const { p.setInt(name, v); }
};

struct BuiltStringKey {
  std::string name;
  const char* whenAbsent;
  std::string read(const eng::Prefs& p) const { return p.getString(name, whenAbsent); }
  void write(eng::Prefs& p, std::string_view v) const { p.setString(name, v); }
};

namespace keys {

// Settings (the two random ones have no fixed default: see GlobalManager).
inline constexpr IntKey isBlood{"isBlood", 1};
inline constexpr IntKey isHaptic{"isHaptic", 1};
inline constexpr IntKey isSound{"isSound", 1};
inline constexpr const char* isHoldToGrab = "isHoldToGrab";
inline constexpr const char* isScreenShake = "isScreenShake";

inline constexpr IntKey launchCount{"LaunchCount", 0};
inline constexpr IntKey firstLaunch{"firstLaunch", 1};
inline constexpr IntKey currentMoney{"currentMoney", 0};
inline constexpr IntKey totalMoney{"totalMoney", 0};
inline constexpr IntKey level{"Level", 1};
inline constexpr IntKey newTier{"NewTier", 0};
inline constexpr IntKey round{"round", 1};
// Absent, the best round reads 0 for the record test at game over and 1 in the menu.
inline constexpr IntKey bestRoundAtGameOver{"bestRound", 0};
inline constexpr IntKey bestRoundInMenu{"bestRound", 1};
inline constexpr IntKey bestScore{"bestScore", 0};
inline constexpr IntKey rateUs{"RateUs", 1};
// 1 once the player has reached for a bill: the first run's cue is not shown again.
inline constexpr IntKey grabHintSeen{"grabHintSeen", 0};
inline constexpr IntKey newShop{"newShop", 0};
inline constexpr IntKey newTrophy{"newTrophy", 0};
inline constexpr IntKey isFollowFB{"isFollowFB", 0};
inline constexpr IntKey isFollowInsta{"isFollowInsta", 0};
inline constexpr IntKey totalMissionsClaimed{"TotalMissionsClaimed", 0};
inline constexpr StringKey lastDailyMissionsTime{"LastDailyMissionsTime", "0"};
inline constexpr IntKey unlockedDay{"_unlockedDay", 0};
inline constexpr StringKey lastDailyRewardTime{"LastDailyRewardTime", "0"};
inline constexpr IntKey gdprCountry{"gdpr_country", 1};
inline constexpr IntKey gdprConsent{"gdpr_consent", 0};

// The rate-us answers stored under "RateUs".
inline constexpr int kRateUsRated = 2;
inline constexpr int kRateUsDeclined = 0;
inline constexpr int kRateUsRemind = 1;

// The id worn of a kind (its stored key, core/item_kinds.h); "Default" is the default look.
StringKey currentItem(ItemType type);
// An item name ("Arms_0") is also the key of its unlocked flag.
std::string itemName(std::string_view pageSubtitle, int index);
BuiltIntKey itemUnlocked(std::string_view itemName);
BuiltIntKey bossDefeated(int bossId);
BuiltIntKey shineBoss(int bossId);
BuiltIntKey bossSkinWon(int bossId);
BuiltIntKey dailyMissionId(int slot);
BuiltIntKey dailyMissionProgress(int slot);
BuiltIntKey dailyMissionClaimed(int slot);

// Every fixed key, for tools that check stored data.
struct KeyInfo {
  std::string name;
  bool isString;
};
std::vector<KeyInfo> fixedKeys();

}  // namespace keys

}  // namespace core
