/*
 * Takes a run step's guillotine from set-up to blade strike. ResetGuillotine builds the step in a
 * fixed order, because each part reads what an earlier one stored: the boss id picks the template,
 * the template supplies the blade prefab, and the placed blades position the tables. Launch then
 * schedules Appear, which clears hide so that onUpdate slides the object in, and enables the
 * blades half a second later. The blades report back through gc, and the start of a fall restarts
 * the physics-step counter behind WasNearMiss. Old guillotines and scenery copies collect in one
 * list, trimmed from the second step on.
 */
#include "hazards/guillotine_controller.h"

#include <algorithm>

#include "core/game_session.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "hazards/blade_controller.h"
#include "hazards/boss_hat_controller.h"
#include "hazards/guillotine_stage.h"
#include "hazards/scene_names.h"
#include "hazards/stunned_indicator_controller.h"
#include "platform/services.h"
#include "publisher/global_manager.h"

namespace hazards {

using core::offered;

namespace {

// The slide, camera and blood rates are multiplied by deltaTime to give the share of the remaining
// way covered in one frame: 6 at 0.02 s covers 12 percent, so motion slows near its target.
constexpr float kSlideSpeed = 6;
constexpr float kCameraSpeed = 4;
constexpr float kBloodGrowSpeed = 0.5f;
constexpr float kBloodPoolFullDepth = 1.5f;
constexpr float kBloodPoolStartDepth = 0.25f;
constexpr float kBillsTurnDegreesPerSecond = 50;
constexpr float kEnableBladesDelay = 0.5f;
// Parking value of the counter: onFixedUpdate stops counting here, and it lies far outside the
// near-miss range.
constexpr int kNoHitYet = 99999;
constexpr int kNearMissSteps = 9;
// Blades of a boss guillotine stand this far apart along z.
constexpr float kBladeSpacing = 0.6f;
constexpr float kBladeSpacingOffset = 0.25f;
// Camera and floor poses while the view is swinging round.
constexpr float kCameraSideX = 15.9f;
constexpr float kCameraPitch = 26.03f;
constexpr float kCameraYaw = -63.88f;
// Twice the camera's yaw, so the floor turns as far as the camera does when it changes sides.
constexpr float kFloorFlipYaw = 127.76f;
// Crowd backdrop scroll: the span of one loop and its resting x.
constexpr float kCrowdSpan = 13.3f;
constexpr float kCrowdRestX = 8;

// Clamping the factor makes a long frame land on the target instead of passing it.
float ease(float from, float to, float factor) { return eng::lerp(from, to, eng::clamp01(factor)); }

// Turns the short way round. From 350 to 10 the raw difference is -340, which becomes 20, so a
// factor of 0.5 gives 360 and not 180. The result is not wrapped.
float easeAngle(float from, float to, float factor) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return from + delta * eng::clamp01(factor);
}

eng::MeshRenderer* rendererOf(eng::Object* o) { return o ? o->getComponent<eng::MeshRenderer>() : nullptr; }

platform::Services* servicesOf(eng::World& w) { return w.findModule<platform::Services>(); }

void impact(eng::World& w, platform::ImpactStyle style) {
  if (auto* s = servicesOf(w))
    if (s->haptics) s->haptics->impact(style);
}

}  // namespace

void GuillotineController::onCreate() {
  _sm = core::findSoundManager(world());
  source = &object().addComponent<eng::AudioSource>();
}

void GuillotineController::onStart() {
  if (blade) {
    if (eng::Object* r = blade->root()) world().destroy(*r);
    blade = nullptr;
  }
  blades.clear();
  hide = true;
  DisableBlades();
  object().setPosition(kStartPosition);
  if (stunnedParticles) stunnedParticles->stop();
  if (bladeHitParticles) bladeHitParticles->stop();
  bossId = -1;
  SetRandomGuillotine(false);
}

void GuillotineController::SetRandomGuillotine(bool boss) {
  eng::Object* templ = basicGuillotine.get();
  if (boss && !guillotinePrefabs.empty()) {
    const int last = static_cast<int>(guillotinePrefabs.size()) - 1;
    // A boss id can lie outside the templates, so it is clamped: with three templates, id 7 takes
    // the last and -1 the first.
    templ = guillotinePrefabs[static_cast<std::size_t>(std::clamp(bossId, 0, last))].get();
  }
  if (!templ) return;
  // The first guillotine takes the ordinary template's placement under this object.
  eng::Vec3 position = object().position();
  eng::Quat rotation = object().rotation();
  if (_currentGuillotine) {
    position = _currentGuillotine->position();
    rotation = _currentGuillotine->rotation();
  } else if (basicGuillotine) {
    position = object().transformPoint(basicGuillotine->localPosition());
    rotation = object().rotation() * basicGuillotine->localRotation();
  }
  eng::Object& made = world().instantiate(*templ, position, rotation, &object());
  made.setActive(true);
  // Stored before the reference is overwritten; the replaced guillotine stays in the scene until
  // moveStepScenery trims the list.
  if (_currentGuillotine) copies.push_back(_currentGuillotine);
  _currentGuillotine = made.ref();
  _guillotineTables = made.findChild(names::kTables);
  _guillotineLines = made.findChild(names::kLines);
  guillotineBloodDown = made.findChild(names::kBloodDown);
  bladePrefab = made.findChild(names::kBase);
}

void GuillotineController::ResetGuillotine(int round, int roundStep, float delay, bool boss) {
  eng::Random& rng = world().random();
  _appearDelay = delay;
  gameRoundStep = roundStep;
  // Step 1 sits at 0, step 3 at 30. In onUpdate the whole object travels the same distance the
  // other way, which brings the step's blades into view.
  const float stepOffset = static_cast<float>(gameRoundStep - 1) * BetweenDistance;

  // Comes first: it resets the blade count to 1, which a boss step then raises, and takes the old
  // blades away before their guillotine joins the leftovers.
  removeBlades();
  if (boss) {
    pickBoss();
    _bladesInGuillotine = rng.range(2, 4);
    if (bossHat) {
      bossHat->object().setActive(true);
      bossHat->Reset();
    }
    dressBossHat();
  } else if (bossHat) {
    // The hat of a beaten boss does not linger over ordinary steps.
    bossHat->object().setActive(false);
  }

  SetRandomGuillotine(boss);
  core::gameSession(world()).lockEditingPeriod = 0;
  placeBlades(stepOffset);
  moveStepScenery(stepOffset);
  configureBlades(round, roundStep, boss);
  if (gameRoundStep == 1) object().setPosition(kStartPosition);
  dressTables(round, boss);
  resetBloodPool();
  shareBladeMaterials();
  // A fall from the step before must not count as a near miss.
  _timeSinceLastHit = kNoHitYet;
}

void GuillotineController::removeBlades() {
  for (auto& b : blades)
    if (b)
      if (eng::Object* r = b->root()) world().destroy(*r);
  blades.clear();
  _bladesInGuillotine = 1;
}

// The step's blades from the prefab, side by side when there are several, at the step's distance.
void GuillotineController::placeBlades(float stepOffset) {
  const int n = _bladesInGuillotine;
  if (bladePrefab && _currentGuillotine) {
    for (int i = 0; i < n; ++i) {
      eng::Object& r = world().instantiate(*bladePrefab, _currentGuillotine.get());
      r.setActive(true);
      if (n >= 2) {
        eng::Vec3 p = r.localPosition();
        // Two blades land at -0.25 and 0.35, three at -0.5, 0.1 and 0.7; the step offset is added
        // afterwards.
        p.z = kBladeSpacing * static_cast<float>(i) + static_cast<float>(1 - n) * kBladeSpacingOffset;
        r.setLocalPosition(p);
      }
      eng::Object* bladeObject = r.findChild(names::kBlade);
      if (BladeController* b = bladeObject ? bladeObject->getComponent<BladeController>() : nullptr) {
        b->gc = this;
        blades.push_back(b);
      }
      r.translate({0, 0, stepOffset});
    }
  }
}

// The base, the tables, the guide lines and the blood pool move to the step; from the second
// step on, the previous step's tables, lines and pool stay behind as copies.
void GuillotineController::moveStepScenery(float stepOffset) {
  if (baseMovable) {
    eng::Vec3 p = baseMovable->localPosition();
    p.z = stepOffset;
    baseMovable->setLocalPosition(p);
  }
  if (gameRoundStep >= 2) {
    for (eng::Object* leftover : {_guillotineTables.get(), _guillotineLines.get(), guillotineBloodDown.get()})
      if (leftover) copies.push_back(world().instantiate(*leftover, leftover->parent()).ref());
    // Each step leaves four objects behind; dropping three at a time until fewer than ten are left keeps the
    // list bounded over a long run.
    while (copies.size() >= kMaxCopies) {
      // Oldest first, and never past the end, as the loop runs only with ten or more: 13 entries
      // shrink to 10, then to 7.
      for (std::size_t i = 0; i < 3; ++i)
        if (copies[i]) world().destroy(*copies[i]);
      copies.erase(copies.begin(), copies.begin() + 3);
    }
    if (_guillotineLines) _guillotineLines->translate({0, 0, stepOffset});
    if (guillotineBloodDown) guillotineBloodDown->translate({0, 0, BetweenDistance});
  } else {
    if (_guillotineLines) _guillotineLines->setLocalPosition({0, 0, 5});
    if (guillotineBloodDown) guillotineBloodDown->setLocalPosition({0, 1.08f, 0});
  }

  // Needs the blades placed already, because the tables take the z of the first blade's root
  // rather than the plain step offset.
  if (_guillotineTables && !blades.empty() && blades.front()->root())
    _guillotineTables->setLocalPosition({0, 0, blades.front()->root()->localPosition().z});
}

// The step's blades get their timelines; a boss step pays more bills.
void GuillotineController::configureBlades(int round, int roundStep, bool boss) {
  eng::Random& rng = world().random();
  const int n = _bladesInGuillotine;
  // Set before DisableBlades, which returns early without a current blade and would leave
  // bladeActive untouched.
  blade = blades.empty() ? eng::Ref<BladeController>() : blades.front();
  // Ordinary steps pay 1, 3, 5, 7, 9 and from the sixth on 10. A boss overrides this below: 20 for
  // two blades, 40 for three.
  bucksAmount = std::min(2 * roundStep - 1, 10);

  DisableBlades();
  if (boss) {
    bucksAmount = 20 * n - 20;
    for (std::size_t i = 0; i < blades.size(); ++i)
      blades[i]->ConfigurePeriods(round, roundStep, rng.range(0, 2), static_cast<int>(i));
  } else {
    for (auto& b : blades) b->ConfigurePeriods(round, roundStep, -1, -1);
  }
}

// The first table always; from round 3 on an ordinary step shows one more at random.
void GuillotineController::dressTables(int round, bool boss) {
  eng::Random& rng = world().random();
  if (eng::Object* tables = _guillotineTables.get()) {
    for (std::size_t i = 0; i < tables->childCount(); ++i) tables->child(i)->setActive(i == 0);
    // Table 0 is already on, so the draw starts at 1 and leaves out the upper bound: four tables
    // give 1, 2 or 3. The count check keeps that range from being empty.
    if (round >= 3 && !boss && tables->childCount() > 1)
      tables->child(static_cast<std::size_t>(rng.range(1, static_cast<int>(tables->childCount()))))
          ->setActive(true);
  }
}

// Also run by ClearBlood. The pool is hidden and shrunk back, so that the growth in onUpdate,
// which touches it only while active, starts over from 0.25 when it is next shown.
void GuillotineController::resetBloodPool() {
  if (guillotineBloodDown) {
    guillotineBloodDown->setActive(false);
    eng::Vec3 s = guillotineBloodDown->localScale();
    s.z = kBloodPoolStartDepth;
    guillotineBloodDown->setLocalScale(s);
  }
}

// One pair of materials for every blade, so an indicator can tint them all at once.
void GuillotineController::shareBladeMaterials() {
  if (!blades.empty()) {
    eng::Object& first = blades.front()->object();
    eng::MeshRenderer* body = rendererOf(&first);
    eng::MeshRenderer* edge = rendererOf(first.child(1));
    eng::MaterialPtr m1 = body ? body->sharedMaterial() : nullptr;
    eng::MaterialPtr m2 = edge ? edge->sharedMaterial() : nullptr;
    for (const auto* holder : {&stunnedIndicator3, &stunnedIndicator})
      if (auto* g = gaugeOn(*holder)) {
        g->bladeMaterial1 = m1;
        g->bladeMaterial2 = m2;
      }
    for (auto& b : blades) {
      if (auto* r = rendererOf(&b->object())) r->setSharedMaterial(m1);
      if (auto* r = rendererOf(b->object().child(1))) r->setSharedMaterial(m2);
    }
  }
}

void GuillotineController::Launch() {
  invoke(names::kAppear, _appearDelay, [this] { Appear(); });
}

void GuillotineController::Appear() {
  hide = false;
  // Invoked under a name so that Damage and Explode can cancel it.
  invoke(names::kEnableBlades, kEnableBladesDelay, [this] { EnableBlades(); });
  GuillotineStage* stage = offered<GuillotineStage>(world());
  if (!stage) return;
  stage->PreGuillotineAppear();
  const CrowdScroll crowd = stage->crowd();
  // loopStep is a reference, so this advances the stage's own counter although the struct is
  // const.
  crowd.loopStep += 1;
  // With a scrollStep of 4 the counter runs 1 to 4; on reaching 5 it returns to 1 and the backdrop
  // jumps to its rest.
  if (crowd.loopStep == crowd.scrollStep + 1) {
    crowd.loopStep = 1;
    if (crowd.backdrop) crowd.backdrop->setLocalPosition({kCrowdRestX, 0, 0});
  }
}

void GuillotineController::EnableBlades() {
  for (auto& b : blades)
    if (b) b->Reset();
  moving = false;
}

void GuillotineController::DisableBlades() {
  show(stunnedIndicator, false);
  show(stunnedIndicator3, false);
  if (!blade) return;
  for (auto& b : blades)
    if (b) b->bladeActive = false;
}

// An exploded blade is left as it is. Otherwise the reset comes first and the switch-off last, so
// bladeActive ends false whatever Reset does to it.
void GuillotineController::ReallyDisableBlades() {
  if (blade && blade->exploded) return;
  EnableBlades();
  DisableBlades();
}

void GuillotineController::Hide() {
  hide = true;
  DisableBlades();
}

void GuillotineController::scrollCrowd(const CrowdScroll& crowd, float dt) {
  if (!crowd.backdrop || crowd.scrollStep == 0) return;
  // With a scrollStep of 4 the places are 4.675, 1.35, -1.975 and -5.3; the last is one full span
  // from the rest at 8, so the jump in Appear covers exactly one loop.
  const float target =
      -kCrowdSpan / static_cast<float>(crowd.scrollStep) * static_cast<float>(crowd.loopStep) + kCrowdRestX;
  crowd.backdrop->setLocalPosition({ease(crowd.backdrop->localPosition().x, target, dt * kSlideSpeed), 0, 0});
}

void GuillotineController::onUpdate() {
  const float dt = world().time().deltaTime;
  const core::GameSession* session = core::findGameSession(world());
  GuillotineStage* stage = session ? session->offered<GuillotineStage>() : nullptr;
  if (!hide) {
    eng::Vec3 p = object().position();
    // For step 3 the target is -2 * 15 - 3.2 = -33.2, which cancels the offset of 30 given to that
    // step's blades.
    p.z = ease(p.z, static_cast<float>(gameRoundStep - 1) * -BetweenDistance + kViewZ, dt * kSlideSpeed);
    object().setPosition(p);
    if (stage) scrollCrowd(stage->crowd(), dt);
  }
  if (moving) {
    const float f = dt * kCameraSpeed;
    if (mainCam) {
      eng::Object& cam = mainCam->object();
      eng::Vec3 p = cam.localPosition();
      p.x = ease(p.x, flip ? -kCameraSideX : kCameraSideX, f);
      cam.setLocalPosition(p);
      const float yaw = easeAngle(cam.localEulerAngles().y, flip ? -kCameraYaw : kCameraYaw, f);
      cam.setLocalEulerAngles({kCameraPitch, yaw, 0});
    }
    if (eng::Object* floor = stage ? stage->floorObject() : nullptr)
      if (eng::Object* floorParent = floor->parent()) {
        eng::Vec3 e = floorParent->localEulerAngles();
        e.y = easeAngle(e.y, flip ? kFloorFlipYaw : 0, f);
        floorParent->setLocalEulerAngles(e);
      }
  }
  if (guillotineBloodDown && guillotineBloodDown->activeSelf()) {
    eng::Vec3 s = guillotineBloodDown->localScale();
    s.z = std::min(kBloodPoolFullDepth, ease(s.z, kBloodPoolFullDepth, dt * kBloodGrowSpeed));
    guillotineBloodDown->setLocalScale(s);
  }
  // stage is set only when a session was found, so session needs no check of its own. The angle
  // comes from the clock, one turn in 7.2 s, and is left alone while isDead is set.
  if (stage && !session->run.isDead && bucksContainer)
    bucksContainer->setLocalEulerAngles(
        {0, static_cast<float>(kBillsTurnDegreesPerSecond * world().time().time), 0});
}

void GuillotineController::onFixedUpdate() {
  if (_timeSinceLastHit < kNoHitYet) _timeSinceLastHit += 1;
}

void GuillotineController::BladeStarted() {
  // Zero itself is no near miss; the range opens with the next physics step.
  _timeSinceLastHit = 0;
  // Shouts keep off the falling blade's path while it starts.
  if (GuillotineStage* stage = offered<GuillotineStage>(world()))
    stage->KeepShoutsOffTheBlade(object().position() + eng::Vec3{0, BladeController::kLineTop, 0});
  if (_sm && source) _sm->PlayRandomClip(*source, _sm->bladeWooshs, true);
}

bool GuillotineController::WasNearMiss() const {
  return _timeSinceLastHit >= 1 && _timeSinceLastHit <= kNearMissSteps;
}

void GuillotineController::BladeHit() {
  eng::Random& rng = world().random();
  if (bladeHitParticles) bladeHitParticles->emit(rng.range(3, 5));
  if (_sm && source) _sm->PlayRandomClip(*source, _sm->bladeHits, true);
  publisher::GlobalManager* settings = publisher::GlobalManager::GetInstance(world());
  if (hitFlash && (!settings || settings->isScreenShake)) hitFlash->setTrigger(names::kHitFlashTrigger);
  // The tilt changes sides with each hit: the flag starts true, so the first hit leaves 25 degrees
  // and the second -25.
  _bladeParticleForward = !_bladeParticleForward;
  if (bladeHitParticles)
    bladeHitParticles->object().setLocalEulerAngles({_bladeParticleForward ? -25.0f : 25.0f, 0, 0});
  // Haptics and camera shake are kept for the play screen; with no stage there is neither.
  if (GuillotineStage* stage = offered<GuillotineStage>(world()); stage && stage->playScreenShown()) {
    impact(world(), platform::ImpactStyle::Heavy);
    if (auto* s = servicesOf(world()))
      if (s->cameraShake) s->cameraShake->shakeOnce(2.5f, 4, 0, 1);
  }
}

void GuillotineController::CutSound() {
  if (_sm && source) _sm->PlayRandomClip(*source, _sm->handCuts, false);
}

void GuillotineController::BladeDamaged() { impact(world(), platform::ImpactStyle::Heavy); }

}  // namespace hazards
