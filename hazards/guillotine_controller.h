// The guillotine of each run step: builds it from its template a fixed
// distance further along the table, slides it in, starts and stops its blades,
// takes combo damage blade by blade, and blows it up when the step's bills
// are all taken. It plays the blade sounds, flashes and shakes, and keeps the
// leftovers of earlier steps.
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace ui {
class CameraShake;
}  // namespace ui

namespace eng {
class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
}  // namespace eng

namespace core {
class SoundManager;
}  // namespace core

namespace hazards {

class BladeController;
class BossHatController;
class BossRoster;
struct CrowdScroll;

class GuillotineController : public eng::ComponentOf<GuillotineController> {
 public:
  // Distance along z between consecutive guillotines.
  static constexpr float BetweenDistance = 15;
  // Where the first guillotine of a run waits before it slides in.
  static constexpr eng::Vec3 kStartPosition{0, 0, 6.8f};
  // World z of the current guillotine once in view, before the step offset.
  static constexpr float kViewZ = -3.2f;
  // The leftovers list is kept below this many objects, dropping the oldest three at a time.
  static constexpr std::size_t kMaxCopies = 10;

  float _appearDelay = 0;
  bool _bladeParticleForward = true;
  int _bladesInGuillotine = 1;
  eng::Ref<eng::Object> _guillotineLines;
  eng::Ref<eng::Object> _guillotineTables;
  int _timeSinceLastHit = 99999;
  eng::Ref<eng::Object> _currentGuillotine;
  eng::Ref<eng::Object> baseMovable;
  eng::Ref<eng::ParticleSystem> bladeHitParticles;
  eng::Ref<eng::ParticleSystem> boomParticles;
  eng::Ref<eng::ParticleSystem> stunnedParticles;
  eng::Ref<eng::Object> bladePrefab;
  std::vector<eng::Ref<BladeController>> blades;
  eng::Ref<BossHatController> bossHat;
  int bossId = -1;
  int bucksAmount = 0;
  eng::Ref<eng::Object> bucksContainer;
  eng::Ref<ui::CameraShake> camShake;
  // Leftovers of earlier steps: old guillotines and copies of their tables, lines and blood pool.
  std::vector<eng::Ref<eng::Object>> copies;
  bool flip = false;
  bool moving = false;
  // The step this guillotine was set up for. It trails the run's step from a cleared step until
  // the next is set up (0.75 s later), so the guillotine stays put meanwhile.
  int gameRoundStep = 1;
  eng::Ref<BladeController> blade;
  eng::Ref<eng::Object> guillotineBloodDown;
  bool hide = true;
  eng::Ref<eng::Camera> mainCam;
  eng::Ref<eng::Animator> hitFlash;
  eng::Ref<eng::Object> stunnedIndicator;
  eng::Ref<eng::Object> stunnedIndicator2;
  eng::Ref<eng::Object> stunnedIndicator3;
  eng::Ref<eng::Object> basicGuillotine;
  std::vector<eng::Ref<eng::Object>> guillotinePrefabs;
  eng::Ref<eng::AudioSource> source;
  eng::Ref<core::SoundManager> _sm;
  // Boss names shown at a boss step, by boss id, until the trophy room keeps the boss list.
  std::vector<std::string> bossNames;
  // The bosses a boss step draws from (the trophy room); none in a scene without one.
  eng::Ref<BossRoster> bossRoster;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onFixedUpdate() override;

  // Set-up of a step's guillotine (called by the game controller for every step).
  void SetRandomGuillotine(bool boss);
  void ResetGuillotine(int round, int roundStep, float delay, bool boss);
  // Brings the guillotine in after the step's delay.
  void Launch();
  void Appear();
  void EnableBlades();
  void DisableBlades();
  // Blades off with their timelines rewound, unless the current blade has exploded.
  void ReallyDisableBlades();
  void Hide();
  // Takes the blood of a cut off the table: a revived hand reaches over a clean lane.
  void ClearBlood() { resetBloodPool(); }

  // Called by the blades.
  void BladeStarted();
  void BladeHit();
  void CutSound();
  void BladeDamaged();

  // A combo of five: bends the current blade and pauses the others.
  void Damage();
  // The step's bills are all taken.
  void Explode();
  void UnpauseStunnedIndicator();
  // A bill taken within nine physics steps after a blade started to fall.
  bool WasNearMiss() const;

 private:
  // Eases the crowd backdrop toward its place for the current scroll position.
  static void scrollCrowd(const CrowdScroll& crowd, float dt);
  // The boss of a boss step and its hat.
  void pickBoss();
  void dressBossHat();
  // The parts of ResetGuillotine, in the order it runs them.
  void removeBlades();
  void placeBlades(float stepOffset);
  void moveStepScenery(float stepOffset);
  void configureBlades(int round, int roundStep, bool boss);
  void dressTables(int round, bool boss);
  void resetBloodPool();
  void shareBladeMaterials();
};

}  // namespace hazards
