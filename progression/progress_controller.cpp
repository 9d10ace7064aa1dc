#include "progression/progress_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/level_show.h"
#include "progression/mission_counter.h"

namespace progression {

namespace keys = core::keys;
using core::gameSession;

int& ProgressController::_level() const { return gameSession(world()).level; }

namespace {

constexpr float kPopScale = 1.25f;
constexpr float kPopRelax = 8;
constexpr float kScaleTolerance = 1e-3f;
constexpr long long kMaxMoney = std::numeric_limits<int>::max();
// The level is stored in 32 bits; the top one takes no more levels.
constexpr int kTopLevel = std::numeric_limits<int>::max();

// A stored level below 1 is damaged data: level 1 costs are the first real ones
// (a level 0 would cost nothing and be taken forever).
int sane(int level) { return std::max(level, 1); }

}  // namespace

int ProgressController::storedLevel(const eng::Prefs& prefs) { return sane(keys::level.read(prefs)); }

int ProgressController::getLevelCost(int x) {
  // x + 1 in 64 bits: the top level's cost is a real one too.
  const float steps = std::nearbyint(std::log(static_cast<float>(static_cast<long long>(sane(x)) + 1)));
  return static_cast<int>(steps) * 100000;
}

long long ProgressController::thresholdOf(int level) {
  long long total = 0;
  for (int i = 1; i < level && total < kMaxMoney; ++i) total += getLevelCost(i);
  return std::min(total, kMaxMoney);
}

int ProgressController::tierOf(int level) {
  return static_cast<int>(std::floor(static_cast<float>(level) / 10.0f));
}

int ProgressController::TotalLevelCost() const { return static_cast<int>(thresholdOf(_level())); }

void ProgressController::onCreate() {
  _level() = storedLevel(world().prefs());
  if (!dailyMissions) dailyMissions = world().findComponent<MissionCounter>();
}

void ProgressController::onEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  showLevel();
}

void ProgressController::showLevel() {
  if (levelField) levelField->text = std::to_string(displayedLevel(_level()));
}

float ProgressController::getNewProgress() {
  const long long total = gameSession(world()).wallet.total();
  long long remaining = total - TotalLevelCost();
  if (remaining < 0) {
    eng::Log::error("Level higher than total moneyTxt earned, that should not be possible !");
    remaining = 0;
  }
  long long cost = getLevelCost(_level());
  while (remaining >= cost) {
    LevelUp();
    remaining -= cost;
    cost = getLevelCost(_level());
    eng::Log::info("GetProgress : level up, total remaining = " + std::to_string(total));
  }
  const float inTier = static_cast<float>(_level() % 10) / 10.0f;
  return inTier + (static_cast<float>(remaining) / static_cast<float>(getLevelCost(_level()))) / 10.0f;
}

void ProgressController::Setup(bool animation) {
  _level() = storedLevel(world().prefs());
  const float newProgress = getNewProgress();
  if (animation) {
    startRoutine(AnimateLevelUp(newProgress));
  } else {
    object().setLocalScale(eng::Vec3::one() * kPopScale);
    if (progressAnimated) progressAnimated->setValue(newProgress);
    if (progressTarget) progressTarget->setValue(newProgress);
  }
}

void ProgressController::LevelUp() {
  if (_level() >= kTopLevel) return;
  _level() += 1;
  auto& prefs = world().prefs();
  // Stored before the title changes: the decoration the title brings may
  // create components that read the stored level (this bar's own creation
  // among them, when the scene's first set-up runs before it).
  keys::level.write(prefs, _level());
  // A celebration only for a tier really reached: before the first title is shown (levels taken
  // at launch) `tier` is still -1, so a level inside tier 0 is no new tier.
  if (tierOf(_level()) > tierOf(_level() - 1)) {
    keys::newTier.write(prefs, 1);
    eng::Log::info("Level up : New tier !");
  }
  if (tierOf(_level()) > tier) SetPlayerTitle();
  showLevel();
  if (dailyMissions) dailyMissions->ProgressByType(QuestCondition::Type::Level, 1);
}

void ProgressController::SetPlayerTitle() {
  tier = tierOf(_level());
  if (LevelShow* show = core::offered<LevelShow>(world())) show->SetShowOff(tier);
  if (playerTitle && tier >= 0 && tier < static_cast<int>(playerTitleArray.size()))
    playerTitle->text = playerTitleArray[static_cast<std::size_t>(tier)];
}

std::string ProgressController::GetTitleStr() const {
  // Past the last title the highest one stands; before any title, the first.
  if (playerTitleArray.empty()) return "";
  const int last = static_cast<int>(playerTitleArray.size()) - 1;
  return playerTitleArray[static_cast<std::size_t>(std::clamp(tier, 0, last))];
}

void ProgressController::RewardLevel(int gainedLevel) {
  auto& prefs = world().prefs();
  _level() = storedLevel(prefs);
  long long total = thresholdOf(_level());
  for (int i = 0; i < gainedLevel; ++i) {
    // At the top level with the total capped, further levels change nothing: a reward of
    // billions of levels from edited data must not loop billions of times.
    if (_level() >= kTopLevel && total >= kMaxMoney) break;
    LevelUp();
    total = std::min(total + getLevelCost(_level()), kMaxMoney);
    eng::Log::info("LevelUp by reward : new total = " + std::to_string(total));
  }
  gameSession(world()).wallet.setTotal(static_cast<int>(total));
}

eng::Routine ProgressController::AnimateLevelUp(float newProgress) {
  // A newer animation replaces the one in progress, so the bar never runs two ways.
  stopRoutine(barRoutine_);
  barRoutine_ = startRoutine(AnimateProgressBar(newProgress));
  co_await eng::nextFrame();
}

eng::Routine ProgressController::AnimateProgressBar(float target) {
  target = eng::clamp01(target);
  if (progressTarget) progressTarget->setValue(target);
  while (progressAnimated && progressAnimated->value() < target) {
    progressAnimated->setValue(progressAnimated->value() +
                               world().time().deltaTime * static_cast<float>(fillingSpeed));
    co_await eng::endOfFrame();
  }
  if (progressAnimated) progressAnimated->setValue(target);
  if (progressTarget) progressTarget->setValue(target);
}

void ProgressController::onUpdate() {
  if (_cheatLvlUp) {
    _cheatLvlUp = false;
    RewardLevel(1);
    Setup(false);
  }
  const eng::Vec3 scale = object().localScale();
  if (scale != eng::Vec3::one()) {
    const float s = eng::lerp(scale.x, 1.0f, eng::clamp01(world().time().deltaTime * kPopRelax));
    object().setLocalScale(std::fabs(s - 1.0f) < kScaleTolerance ? eng::Vec3::one() : eng::Vec3::one() * s);
  }
}

}  // namespace progression
