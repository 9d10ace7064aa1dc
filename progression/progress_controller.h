// The level bar: lifetime money pays for levels, ten levels make a tier with
// its title and show-off decoration, and the bar shows the place inside the
// current tier (a tenth per level, filled by the money toward the next one).
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace eng::ui {
class Slider;
class Text;
}  // namespace eng::ui

namespace progression {

class MissionCounter;

class ProgressController : public eng::ComponentOf<ProgressController> {
 public:
  eng::Ref<eng::ui::Text> levelField;
  eng::Ref<eng::ui::Text> playerTitle;
  std::vector<std::string> playerTitleArray;   // by tier
  eng::Ref<MissionCounter> dailyMissions;      // the daily missions, which count level-ups
  eng::Ref<eng::ui::Slider> progressTarget;    // jumps to the new value
  eng::Ref<eng::ui::Slider> progressAnimated;  // fills toward it
  int fillingSpeed = 1;                        // bar units (whole bar = 1) per second
  // The internal level, one for the whole game (kept by the world's session, so it survives
  // scene reloads); mirrored into the stored "Level".
  int& _level() const;
  int tier = -1;  // the tier last shown by SetPlayerTitle; -1 until then
  bool _cheatLvlUp = false;

  // Money needed to go from level x to level x + 1.
  static int getLevelCost(int x);
  // Money needed to reach the level from level 1 (the level's threshold), saturated to 32 bits.
  static long long thresholdOf(int level);
  // The threshold of the current level.
  int TotalLevelCost() const;
  // Takes every level the stored total pays for and answers the bar value, 0..1.
  float getNewProgress();
  void Setup(bool animation);
  // Adds one level with all its effects; the top level (the largest stored value) takes no more.
  void LevelUp();
  void SetPlayerTitle();
  std::string GetTitleStr() const;
  // Grants levels without money: the stored total becomes the cost of every level reached.
  void RewardLevel(int gainedLevel);
  eng::Routine AnimateLevelUp(float newProgress);
  eng::Routine AnimateProgressBar(float target);

  // The level number shown: the tier plus one.
  static int displayedLevel(int level) { return level / 10 + 1; }
  // The stored level, read as at least 1 (a lower one is damaged data).
  static int storedLevel(const eng::Prefs& prefs);
  static int tierOf(int level);

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

 private:
  void showLevel();
  eng::RoutineId barRoutine_;
  bool enabledOnce_ = false;
};

}  // namespace progression
