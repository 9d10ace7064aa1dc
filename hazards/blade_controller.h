// One blade of a guillotine: its frame timeline, its fall, the hand's cut or
// stun, and its reaction to damage (pause, bend, explode).
//
// The blade object ("Blade") is a child of a blade root (one copy of the
// guillotine's "Base"); the root's other children are the frame parts that
// bend and fly apart with it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "hazards/blade_patterns.h"

namespace eng {
class Animator;
class Collider;
class TrailRenderer;
}  // namespace eng

namespace hazards {

class GuillotineController;
class PlayerStunController;

class BladeController : public eng::ComponentOf<BladeController> {
 public:
  std::array<std::vector<std::string>, 2> _bossPatterns = blade_patterns::defaultBossPatterns();
  int currentTimeBetweenBlades = blade_patterns::kBossCycleFrames;
  std::vector<std::string> patterns = blade_patterns::defaultNormalPatterns();
  bool bladeActive = false;
  eng::Ref<eng::Object> bladeBlood;
  eng::Ref<eng::Object> bladeLine;
  eng::Ref<eng::TrailRenderer> bladeTrail;
  int _currentBossId = -1;
  bool damaged = false;
  std::vector<int> _defaultPeriods;
  bool exploded = false;
  // The guillotine that holds this blade (the run's controller is the session's run hub).
  eng::Ref<GuillotineController> gc;
  int _period = 0;
  int _periodCounter = -1;
  eng::Ref<PlayerStunController> psc;
  float _timeoutStartPercentage = 0.75f;

  // Height in the root's space where the line above the blade starts.
  static constexpr float kLineTop = 9.17f;

  void onCreate() override;
  void onUpdate() override;
  void onLateUpdate() override;
  void onTriggerEnter(eng::Collider& other) override;

  // Called by the guillotine for each new blade: bossId -1 on an ordinary step, else the pattern group 0
  // or 1.
  void ConfigurePeriods(int round, int roundStep, int bossId, int bossPeriodId);
  void SetPeriods();
  // Parse with the stored round and the world's random short gaps.
  std::vector<int> ParsePattern(const std::string& pattern);
  std::vector<std::vector<int>> ParseBossPattern(const std::string& pattern);
  // Arms the blade: the next frame starts entry 0 of the timeline.
  void Reset();
  void Damage(bool onlyStun);
  void Boom();
  void ResumeBlade();
  void Deactivate();
  // The fall animation's strike event.
  void PrintEvent();

  // The blade root: the parent of the blade object.
  eng::Object* root() const;

 private:
  void placeInActionIndicator();
  int drawShortGap();
  eng::Animator* animator() const;
};

}  // namespace hazards
