// Three daily missions at a time, for 24 hours from the moment they were
// dealt. Game events that a mission can count come in through
// ProgressByType and are stored at once; a completed mission pays its reward
// the next time the missions panel shows it, with a burst of sparks. The
// first missions ever are the first three of the starting list; once three
// missions have been claimed in all, each set is three distinct missions
// drawn from the tier-1 list. The component sits on the game controller's
// object; the lists, the panel and the menu parts are set by the scene.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "progression/mission_counter.h"
#include "progression/quest.h"

namespace eng::ui {
class Image;
class Slider;
class Text;
}  // namespace eng::ui

namespace progression {
class RewardGiver;
}  // namespace progression

namespace daily {

// A reward kind's icon: a named picture and its colour.
struct RewardSprite {
  std::string sprite;
  eng::Color color;
};

class DailyMissions : public eng::ComponentOf<DailyMissions, progression::MissionCounter> {
 public:
  // One slot of the panel. The UI references come from the scene; the quest is chosen when missions are
  // dealt.
  struct Mission {
    eng::Ref<eng::ui::Text> descText;
    eng::Ref<eng::ui::Text> rewardText;
    eng::Ref<eng::ui::Text> progText;
    eng::Ref<eng::ui::Image> rewardImg;
    eng::Ref<eng::ui::Slider> slider;
    int quest = -1;  // index of the slot's mission in the current pool; -1 for none
    eng::Ref<eng::Object> particles;
  };

  static constexpr int DAILY_DURATION = 86400;
  static constexpr int kSlots = 3;
  // Reward icons by index: money, level, item, completed.
  static constexpr int kCompletedIcon = 3;

  eng::Ref<eng::Object> panel;
  std::vector<progression::Quest> startingMissions;
  std::vector<progression::Quest> tier1Missions;
  // Pays rewards (set by the scene).
  eng::Ref<progression::RewardGiver> rewardGiver;
  eng::Ref<eng::Object> uiTag;
  eng::Ref<eng::Object> newMissionsBtn;
  eng::Ref<eng::Object> buyParticleL;
  eng::Ref<eng::Object> buyParticleR;
  std::array<RewardSprite, 4> rewardSprites;
  eng::Ref<eng::ui::Text> remainingTimerPanel;
  eng::Ref<eng::ui::Text> remainingMissionsMain;
  Mission currentM1;
  Mission currentM2;
  Mission currentM3;
  float fillingSpeed = 1;  // progress bar units a second
  // Where reward money flies while the panel is open.
  eng::Vec3 panelMoneySpot{-5.88f, 11.42f, 3.2f};

  // Counts the money the world's wallet tells of earned, from creation to destruction.
  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;
  void onDisable() override;

  void ProgressByType(progression::QuestCondition::Type type, int amount) override;
  // Deals a new set and starts a new 24 hours.
  void ResetMissions();
  void OnShowPanel();
  void OnClosePanel();

  // What the panel and the tools read.
  int panelShownCount() const { return panelShown_; }
  double secondsSinceStart() const { return _secondsSinceStart; }
  int totalMissionsClaimed() const { return _totalMissionsClaimed; }
  int completedCount() const { return _currMissCompleted; }
  bool tier1PoolInUse() const { return _tier1Pool; }
  const std::array<int, kSlots>& currentIds() const { return _currMissIds; }
  Mission& slot(int index);
  // The mission in a slot (0..2), or null when the slot has none.
  progression::Quest* QuestOf(int index);
  bool isGettingReward() const { return _isGettingReward; }

 private:
  void load();
  void CheckForTimer();
  std::vector<progression::Quest>& GetCurrentMissionPool();
  std::array<int, kSlots> GetRandomMissions(const std::vector<progression::Quest>& missions);
  void SetProgression();
  void SetMissionProgression(Mission& m, int progression, int i);
  void ResetProgression();
  void SetMissionsUI(bool animated);
  void SetupMissionPanel(Mission& m, int index, bool animated);
  eng::Routine RefreshUI();
  eng::Routine GetReward(int index);
  eng::Routine AnimateProgressBar(eng::Ref<eng::ui::Slider> slider, float newValue);
  eng::Routine CompletionParticlesRoutine(int index);
  bool panelShown() const;

  double _secondsSinceStart = -1;  // double: a float's steps near a day are too coarse for frame times
  int _totalMissionsClaimed = 0;
  int _currMissCompleted = 0;
  std::array<int, kSlots> _currMissIds{-1, -1, -1};
  bool _tier1Pool = false;  // the pool of the current set: tier1Missions, else startingMissions
  bool _isGettingReward = false;

  bool loaded_ = false;
  int panelShown_ = 0;
  // Each deal starts a new generation; payments and bursts of an older set stop.
  int generation_ = 0;
  std::array<int, kSlots> paymentPending_{-1, -1, -1};  // the generation whose payment waits, per slot
  std::array<eng::RoutineId, kSlots> barRoutines_{};
  std::array<int, kSlots> burstsShowing_{0, 0, 0};
  eng::RoutineId refreshRoutine_;
};

}  // namespace daily
