// The per-frame step: input, the arm's easing, the grab cycle, the chain
// clock, the combo feedback, the shop swipe and the payout counters.
#include <algorithm>
#include <cmath>

#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/ui/event_system.h"
#include "hazards/guillotine_controller.h"
#include "run/arm_outfit.h"
#include "run/collaborators.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/round_steps.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "run/scene_names.h"

namespace run {

namespace {

// The arm's rest places off play and its reach, in world units.
constexpr eng::Vec3 kMenuArm{9, 3, -7.5f};
constexpr float kDeadArmY = 2.76f;
constexpr float kDeadArmZ = -3;
constexpr float kOffPlayArmZ = -8;
constexpr float kArmBackZ = -7;
constexpr float kCollectZ = -6.5f;
constexpr float kTakeZ = -0.75f;
// Easing factors per second.
constexpr float kArmEase = 6;
constexpr float kReachEase = 32;
constexpr float kFloorEase = 4;

float ease(float from, float to, float k, float dt) { return from + (to - from) * eng::easeFactor(k, dt); }

struct FrameInput {
  bool press = false;         // pointer or Return key pressed this frame
  bool pointerPress = false;  // the pointer alone, for the shop swipe
  bool release = false;
  eng::Vec2 position;
};

FrameInput readInput(eng::World& world) {
  FrameInput in;
  if (const auto* input = world.findModule<eng::Input>()) {
    in.pointerPress = input->pointerPressed();
    in.press = in.pointerPress || input->keyPressed(eng::Key::Return);
    in.release = input->pointerReleased();
    in.position = input->pointerPosition();
  }
  return in;
}

void offPlayArm(GameController& gc, float dt) {
  eng::Object& arm = gc.object();
  const eng::Vec3 p = arm.localPosition();
  eng::Vec3 target;
  if (gc.runState().isDead)
    target = {p.x, kDeadArmY, kDeadArmZ};  // the stump hangs just short of the guillotine
  else if (run::shown(gc.menuUI))
    target = kMenuArm;
  else
    target = {0, gc.shopArmY, kOffPlayArmZ};
  arm.setLocalPosition({ease(p.x, target.x, kArmEase, dt), ease(p.y, target.y, kArmEase, dt),
                        ease(p.z, target.z, kArmEase, dt)});
}

void playArm(GameController& gc, const FrameInput& in, bool uiFree, float dt) {
  core::RunState& state = gc.runState();
  const bool press = uiFree && in.press;
  if (uiFree && in.release && state.grabbed) state.canGrabAgain = false;
  if (press && !state.autoGrab) {
    if (gc.isHoldToGrab()) state.autoGrab = true;
    // A press while a bill is carried cashes it without waiting for the hand to come back.
    if (state.grabbed) gc.CollectGrabbed();
  }
  if ((press || state.autoGrab) && state.canGrabAgain) {
    state.grabProcessStarted = true;
    if (state.autoGrab) state.canGrabAgain = false;
    if (gc.sm && gc.source) gc.sm->PlayRandomClip(*gc.source, gc.sm->handGrabs, false);
  }
  if (in.release && gc.isHoldToGrab()) state.autoGrab = false;

  eng::Object& arm = gc.object();
  RoundSteps& steps = *gc.roundSteps();
  const int bills = steps.billCount();
  const eng::Vec3 p = arm.localPosition();
  const float y = ease(p.y, run::armHeight(bills), kArmEase, dt);
  const float x = ease(p.x, 0, kArmEase, dt);
  if (!state.grabProcessStarted || state.grabbed || bills == 0) {
    const float z = ease(p.z, kArmBackZ, kReachEase, dt);
    arm.setLocalPosition({x, y, z});
    if (z < kCollectZ) gc.CollectGrabbed();
    return;
  }
  const float z = ease(p.z, 0, kReachEase, dt);
  arm.setLocalPosition({x, y, z});
  steps.placeRod();
  if (state.isStun) {
    // A collect earlier in this frame has just beaten a boss: nothing is taken.
    state.grabbed = false;
    state.grabProcessStarted = false;
    return;
  }
  if (z >= kTakeZ) {
    state.grabbed = true;
    if (ArmOutfit* outfit = gc.outfit()) outfit->showHolding(true);
    if (const ObjectRef& top = steps.bills().back()) top->setActive(false);
  }
}

}  // namespace

void GameController::onUpdate() {
  if (testNewTier) {
    testNewTier = false;
    AnimNewTier();
  }
  const float dt = world().time().deltaTime;
  const auto* events = world().findModule<eng::ui::EventSystem>();
  const bool uiFree = events && !events->hasSelection();
  const FrameInput in = readInput(world());

  if (runState().inShop) {
    if (in.pointerPress) _swipeStartPosition = in.position;
    if (in.release) {
      _swipeEndPosition = in.position;
      AnalyzeGesture(_swipeStartPosition, _swipeEndPosition);
    }
  }

  // A guillotine sliding away or put aside (behind the boss wheel's panel) gives no bill.
  const bool away = guillotine && (guillotine->hide || !guillotine->object().activeSelf());
  if (!runState().isPlaying || away || runState().isStun)
    offPlayArm(*this, dt);
  else
    playArm(*this, in, uiFree, dt);

  // The chain clock: a chain ends once no collect came for more than the chain window.
  runState().timeSinceLastGrab += 1;
  if (runState().timeSinceLastGrab > MaxComboTime && runState().fastCombo > 0) {
    runState().canHitAgain = true;
    runState().fastCombo = 0;
  }

  run::runComboFeedback(*this);
  if (money_) money_->runPayoutCounters();
}

void GameController::EnableAutograb() {
  runState().autoGrab = true;
  invoke(names::kStopAutograb, 1, [this] { StopAutograb(); });
}

void GameController::StopAutograb() {
  runState().autoGrab = false;
  runState().canHitAgain = true;
  runState().fastCombo = 0;
  // The higher tiers finish their current cycle and stop.
  for (std::size_t i : {std::size_t{2}, std::size_t{1}})
    if (i < comboParticleSystems.size() && comboParticleSystems[i]) comboParticleSystems[i]->looping = false;
}

void GameController::AnalyzeGesture(eng::Vec2 start, eng::Vec2 end) {
  const float dx = start.x - end.x;
  if (std::abs(dx) < swipeDistanceThreshold) return;
  // A finger moving left turns to the next page.
  run::turnShopPage(*this, dx > 0);
}

void GameController::PlayComboParticle(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= comboParticleSystems.size()) return;
  auto& ps = comboParticleSystems[static_cast<std::size_t>(i)];
  if (!ps || ps->isPlaying()) return;
  ps->looping = true;
  ps->play();
}

void GameController::MakeArmIdle() {
  if (auto* animator = getComponent<eng::Animator>()) animator->play(names::kArmIdleState);
  if (outfit_) outfit_->showHolding(false);
}

void runComboFeedback(GameController& gc) {
  const float dt = gc.world().time().deltaTime;
  if (gc.floor) {
    const float m = std::max(1.0f, 4 * eng::clamp01(static_cast<float>(gc.runState().fastCombo + 1) / 5));
    const eng::Vec3 target = gc.defaultBgScale / m;
    gc.floor->setLocalScale(eng::lerp(gc.floor->localScale(), target, eng::easeFactor(kFloorEase, dt)));
  }
  if (gc._floorMaterial)
    gc._floorMaterial->color =
        eng::lerp(gc._floorMaterial->color, gc.roundSteps()->floorColor(), eng::easeFactor(kFloorEase, dt));

  auto& systems = gc.comboParticleSystems;
  auto stopFirst = [&] {
    if (!systems.empty() && systems[0]) systems[0]->stop();
  };
  if (gc.runState().fastCombo <= 0) {
    for (auto& ps : systems) {
      if (!ps) continue;
      ps->looping = false;
      ps->stop();
    }
  } else if (gc.runState().fastCombo <= 2) {
    gc.PlayComboParticle(0);
  } else if (gc.runState().fastCombo <= 4) {
    stopFirst();
    gc.PlayComboParticle(1);
  } else {
    stopFirst();
    gc.PlayComboParticle(2);
  }
}

}  // namespace run
