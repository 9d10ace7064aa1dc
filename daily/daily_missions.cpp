// Dealing, restoring and counting the daily missions, and the mission day.
#include "daily/daily_missions.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "daily/stored_moment.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace daily {

namespace keys = core::keys;
using progression::Quest;
using progression::QuestCondition;

// Any index other than 0 or 1 gives the third slot, so QuestOf checks the range before it calls
// this.
DailyMissions::Mission& DailyMissions::slot(int index) {
  switch (index) {
    case 0:
      return currentM1;
    case 1:
      return currentM2;
    default:
      return currentM3;
  }
}

// Resolves the slot's id in the pool in use at this moment, so _tier1Pool and the slot's quest
// must both be set first. An id of -1 or one past the end of the pool gives null. The pointer
// leads into the pool's vector and must not be kept across a change of that vector's size.
Quest* DailyMissions::QuestOf(int index) {
  if (index < 0 || index >= kSlots) return nullptr;
  std::vector<Quest>& pool = GetCurrentMissionPool();
  const int id = slot(index).quest;
  return id >= 0 && static_cast<std::size_t>(id) < pool.size() ? &pool[static_cast<std::size_t>(id)]
                                                               : nullptr;
}

std::vector<Quest>& DailyMissions::GetCurrentMissionPool() {
  return _tier1Pool ? tier1Missions : startingMissions;
}

void DailyMissions::onCreate() {
  load();
  if (auto* session = world().findModule<core::GameSession>())
    session->wallet.watchEarnings(this,
                                  [this](int gain) { ProgressByType(QuestCondition::Type::Money, gain); });
}

// The earnings callback holds this component's pointer, so it has to be removed before the
// component is gone.
void DailyMissions::onDestroy() {
  if (auto* session = world().findModule<core::GameSession>()) session->wallet.unwatchEarnings(this);
}

// The creation steps. The game controller may open the panel during its own
// creation, before this component's: whichever comes first loads.
void DailyMissions::load() {
  if (loaded_) return;
  // Set before the work below, because ResetMissions calls load again and would otherwise recurse
  // without end.
  loaded_ = true;
  // Read first: dealing and restoring both choose their pool from this count.
  _totalMissionsClaimed = keys::totalMissionsClaimed.read(world().prefs());
  CheckForTimer();
  show(uiTag, false);
  // A negative age, which includes the -1 for no stored moment, deals a new set. An age of exactly
  // 86400 seconds still restores the old one.
  if (_secondsSinceStart < 0 || _secondsSinceStart > DAILY_DURATION)
    ResetMissions();
  else
    SetProgression();
  if (remainingMissionsMain) remainingMissionsMain->text = std::to_string(_currMissCompleted) + "/3";
}

void DailyMissions::CheckForTimer() {
  const std::optional<std::int64_t> seconds = daily::secondsSinceStored(keys::lastDailyMissionsTime, world());
  _secondsSinceStart = seconds ? static_cast<double>(*seconds) : -1;
}

std::array<int, DailyMissions::kSlots> DailyMissions::GetRandomMissions(const std::vector<Quest>& missions) {
  const int size = static_cast<int>(missions.size());
  std::array<int, kSlots> ids{-1, -1, -1};
  if (size < kSlots)
    eng::Log::error("the daily mission list has " + std::to_string(size) + " missions; three are needed");
  // This branch also protects the loop below, which could never find three distinct ids in a
  // shorter list. A list of two gives 0, 1 and -1.
  if (_totalMissionsClaimed < kSlots || size < kSlots) {
    // The very first missions: the first three of the list, in order.
    for (int k = 0; k < kSlots; ++k) ids[static_cast<std::size_t>(k)] = k < size ? k : -1;
    return ids;
  }
  for (int k = 0; k < kSlots; ++k) {
    int id = 0;
    // Draws again while the id is among the k already picked.
    do {
      id = world().random().range(0, size);
    } while (std::find(ids.begin(), ids.begin() + k, id) != ids.begin() + k);
    ids[static_cast<std::size_t>(k)] = id;
  }
  return ids;
}

// Starts a new set in a fixed order: the pool is chosen before ids are drawn from it, and the ids
// are drawn before ResetProgression stores them and the panel shows them.
void DailyMissions::ResetMissions() {
  load();
  eng::Log::info("ResetMissions called");
  _secondsSinceStart = 0;
  ++generation_;
  // Generations count up from 0, so -1 matches none and means no payment waits.
  paymentPending_.fill(-1);
  // Two claims in all still give the starting list, three give tier 1. GetRandomMissions changes
  // over at the same count, so the starting list is dealt in order and not drawn from.
  _tier1Pool = _totalMissionsClaimed > 2;
  _currMissIds = GetRandomMissions(GetCurrentMissionPool());
  _currMissCompleted = 0;
  ResetProgression();
  daily::storeNow(keys::lastDailyMissionsTime, world());
  SetMissionsUI(false);
}

void DailyMissions::ResetProgression() {
  eng::Log::info("ResetProgression called");
  auto& prefs = world().prefs();
  for (int k = 0; k < kSlots; ++k) {
    const int id = _currMissIds[static_cast<std::size_t>(k)];
    keys::dailyMissionId(k + 1).write(prefs, id);
    keys::dailyMissionProgress(k + 1).write(prefs, 0);
    keys::dailyMissionClaimed(k + 1).write(prefs, 0);
    Mission& m = slot(k);
    m.quest = id;
    // Progress lives in the pool's quest, not in the slot, so a mission dealt a second time would
    // otherwise come back with its old count and flags.
    if (Quest* q = QuestOf(k)) {
      q->condition.progression = 0;
      q->isClaimed = false;
      q->isCompleted = false;
    }
    if (m.slider) m.slider->setValue(0);
  }
}

// Restores the stored set. All ids and progress values are checked before any slot is filled, and
// one bad value replaces the whole set through ResetMissions.
void DailyMissions::SetProgression() {
  auto& prefs = world().prefs();
  std::array<int, kSlots> ids{};
  std::array<int, kSlots> progress{};
  int claimedInSet = 0;
  for (int k = 0; k < kSlots; ++k) {
    ids[static_cast<std::size_t>(k)] = keys::dailyMissionId(k + 1).read(prefs);
    progress[static_cast<std::size_t>(k)] = keys::dailyMissionProgress(k + 1).read(prefs);
    // Counted for the pool choice below: 3 claims in all with 1 from this set leaves 2, so the ids
    // still refer to the starting list.
    claimedInSet += keys::dailyMissionClaimed(k + 1).read(prefs) == 1 ? 1 : 0;
  }
  if (std::find(ids.begin(), ids.end(), -1) != ids.end()) {
    eng::Log::error("GetPrpgression didn't found one daily mission id");
    ResetMissions();
    return;
  }
  // The ids index the list the set was dealt from: the claims made since the deal are not counted
  // in that choice, so claiming the third mission ever keeps today's set as it is.
  _tier1Pool = _totalMissionsClaimed - claimedInSet > 2;
  const int size = static_cast<int>(GetCurrentMissionPool().size());
  for (int k = 0; k < kSlots; ++k) {
    const int id = ids[static_cast<std::size_t>(k)];
    // Two slots with the same id would share one quest, and ProgressByType would then count each
    // gain twice.
    const bool repeated = std::find(ids.begin(), ids.begin() + k, id) != ids.begin() + k;
    if (id < 0 || id >= size || repeated) {
      eng::Log::error("the stored daily mission ids do not fit the mission list; new missions are dealt");
      ResetMissions();
      return;
    }
  }
  if (std::any_of(progress.begin(), progress.end(), [](int p) { return p < 0; })) {
    eng::Log::error("GetPrpgression didn't found one progression");
    ResetMissions();
    return;
  }
  _currMissIds = ids;
  // SetMissionProgression finds its quest through the slot, so the ids go in first.
  for (int k = 0; k < kSlots; ++k) slot(k).quest = ids[static_cast<std::size_t>(k)];
  _currMissCompleted = 0;
  for (int k = 0; k < kSlots; ++k)
    SetMissionProgression(slot(k), progress[static_cast<std::size_t>(k)], k + 1);
  for (int k = 0; k < kSlots; ++k) {
    Quest* q = QuestOf(k);
    if (!q) continue;
    if (q->isCompleted) {
      ++_currMissCompleted;
      if (!q->isClaimed) show(uiTag, true);
    } else {
      // A goal raised since the claim can leave a claimed mission short of it. The flag is dropped
      // because ProgressByType skips claimed missions and this one could not advance.
      q->isClaimed = false;
    }
  }
}

// Here i counts from 1, as in the stored names. Completion is not stored but worked out from
// progress and goal: a stored 50 against a goal of 30 becomes 30 and complete.
void DailyMissions::SetMissionProgression(Mission& m, int progression, int i) {
  Quest* q = QuestOf(i - 1);
  if (!q) return;
  const int goal = q->condition.goal;
  // A goal lowered since the progress was stored leaves the mission complete, at its goal.
  q->condition.progression = std::max(0, std::min(progression, goal));
  q->isCompleted = q->condition.progression >= goal;
  q->isClaimed = keys::dailyMissionClaimed(i).read(world().prefs()) == 1;
}

void DailyMissions::ProgressByType(QuestCondition::Type type, int amount) {
  load();
  if (amount < 1) return;
  // The two run types keep the best single amount and the others add up: from 5, an amount of 3
  // leaves a best at 5 but takes a sum to 8.
  const bool bestOf = type == QuestCondition::Type::RoundRun || type == QuestCondition::Type::MoneyRun;
  for (int i = 1; i <= kSlots; ++i) {
    Quest* q = QuestOf(i - 1);
    if (!q || q->condition.type != type || q->isCompleted || q->isClaimed) continue;
    eng::Log::info("Mission " + std::to_string(i) + " has progressed by " + std::to_string(amount));
    QuestCondition& c = q->condition;
    // 64 bits: a large gain on a large sum must not wrap.
    std::int64_t progression = bestOf ? std::max<std::int64_t>(c.progression, amount)
                                      : static_cast<std::int64_t>(c.progression) + amount;
    // Capping at the goal also makes the cast back to int below lossless.
    if (progression >= c.goal) {
      progression = c.goal;
      q->isCompleted = true;
      eng::Log::info("Mission Completed : " + std::to_string(progression));
      ++_currMissCompleted;
    }
    c.progression = static_cast<int>(progression);
    keys::dailyMissionProgress(i).write(world().prefs(), c.progression);
  }
}

void DailyMissions::onUpdate() {
  load();
  // Unscaled time, so a change of the game's time scale does not stretch or shorten the 24 hours.
  _secondsSinceStart += world().time().unscaledDeltaTime;
  if (_secondsSinceStart > DAILY_DURATION) {
    ResetMissions();
    if (panelShown()) SetMissionsUI(false);
  }
}

void DailyMissions::onDisable() {
  // Routines stop with the object: nothing is left waiting for a payment that will not come.
  _isGettingReward = false;
  paymentPending_.fill(-1);
  burstsShowing_.fill(0);
}

}  // namespace daily
