/*
 * Turns a disk at a decaying speed and reads the winning sector from the angle where it halts.
 * onEnable sets the angle and speed, onUpdate advances them and calls tick at sector borders, and
 * stop fixes the result and schedules Finish, which runs the callback. The pointer's rise and the
 * winning colour's fade after a stop are also done in onUpdate, so they need the component
 * enabled.
 */
#include "progression/fortune_wheel_controller.h"

#include <cmath>

#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/services.h"
#include "progression/scene_names.h"

namespace progression {

namespace {

constexpr float kPointerReturn = 8;
constexpr float kSwellScale = 1.05f;
constexpr float kSwellReturn = 4;
constexpr float kPointerRise = 4;
constexpr float kColorReturn = 2;
constexpr float kFinishDelay = 1;

// fmod keeps the sign, so -30 needs the added turn to become 330; a tiny negative can round up to
// exactly 360 there, which the last line turns into 0.
float wrap360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}

// Moves an angle toward a target the shorter way round.
float lerpAngle(float from, float to, float t) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return from + delta * eng::clamp01(t);
}

eng::ui::RectTransform* rectOf(const eng::Ref<eng::Object>& o) {
  return o ? o->getComponent<eng::ui::RectTransform>() : nullptr;
}

}  // namespace

int FortuneWheelController::SectorOf(float angle) {
  const int sector = static_cast<int>(wrap360(angle) / kSectorDegrees);
  return sector < kSectors ? sector : kSectors - 1;
}

void FortuneWheelController::setAngle(float degrees) {
  _angle = wrap360(degrees);
  if (wheel) wheel->setLocalEulerAngles({0, 0, _angle});
}

void FortuneWheelController::setPointerRotation(float degrees) {
  _pointerRotation = degrees;
  if (pointer) pointer->setLocalEulerAngles({0, 0, degrees});
}

void FortuneWheelController::onCreate() {
  _sm = core::findSoundManager(world());
  source = &object().addComponent<eng::AudioSource>();
}

void FortuneWheelController::onEnable() {
  setAngle(static_cast<float>(world().random().range(0, 360)));
  _rotationSpeed = MaxSpeed;
  isFinished = false;
}

void FortuneWheelController::tick(bool wrapped) {
  if (auto* haptics = platform::services(world()).haptics.get())
    haptics->impact(platform::ImpactStyle::Medium);
  if (_sm && source) _sm->PlaySingleClip(*source, _sm->wheelSpin, true, false);
  setPointerRotation(kPointerKick);
  object().setLocalScale(eng::Vec3::one() * kSwellScale);
  // After 300 the next border is 360, which a whole-degree angle of at most 359 cannot reach, so
  // the wrap stands for that mark and the borders start again at 60.
  _nextBorder = wrapped ? static_cast<int>(kSectorDegrees) : _nextBorder + static_cast<int>(kSectorDegrees);
}

void FortuneWheelController::stop() {
  // Zero speed makes spinning() false, so onUpdate no longer turns the wheel; the result set below
  // is what Finish reads a second later.
  _rotationSpeed = 0;
  invoke(names::kFinish, kFinishDelay, [this] { Finish(); });
  result = SectorOf(_angle);
  if (result < static_cast<int>(sectors.size()) && sectors[static_cast<std::size_t>(result)])
    sectors[static_cast<std::size_t>(result)]->color = eng::Color::white();
  if (auto* rect = rectOf(pointer)) rect->anchoredPosition = {0, kPointerDipY};
  if (auto* haptics = platform::services(world()).haptics.get())
    haptics->notification(platform::NotificationType::Success);
}

void FortuneWheelController::onUpdate() {
  const float dt = world().time().deltaTime;
  if (spinning()) {
    setAngle(_angle + dt * _rotationSpeed);
    const int b = static_cast<int>(_angle);
    const bool wrapped = b < _prevRotation;
    if (b >= _nextBorder || wrapped) tick(wrapped);
    setPointerRotation(lerpAngle(_pointerRotation, kPointerRest, dt * kPointerReturn));
    const float s = eng::lerp(object().localScale().x, 1.0f, eng::clamp01(dt * kSwellReturn));
    object().setLocalScale(eng::Vec3::one() * s);
    _prevRotation = b;
    if (_rotationSpeed > 0) {
      // Each frame takes off a share dt of the speed, which alone would only creep toward zero;
      // falling from 3600 to the cut-off at 15 takes about five and a half seconds.
      if (_rotationSpeed < kStopSpeed)
        stop();
      else
        _rotationSpeed = eng::lerp(_rotationSpeed, 0.0f, dt);
    }
  } else if (auto* rect = rectOf(pointer)) {
    rect->anchoredPosition = {
        0, eng::lerp(rect->anchoredPosition.y, kPointerUpY, eng::clamp01(dt * kPointerRise))};
  }
  // Fades the winner's white back to its resting colour; a sector without a default colour is left
  // as it is.
  for (std::size_t i = 0; i < sectors.size() && i < defaultColors.size(); ++i)
    if (sectors[i])
      sectors[i]->color = eng::lerp(sectors[i]->color, defaultColors[i], eng::clamp01(kColorReturn * dt));
}

void FortuneWheelController::Finish() {
  switch (result) {
    case 1:
    case 3:
    case 5:
      eng::Log::info("You win BUCKS");
      break;
    case 2:
    case 4:
      eng::Log::info("You win EXP");
      break;
    case 0:
      eng::Log::info("You win THE ITEM");
      break;
    default:
      eng::Log::info("You win the hacker test, congratulation!");
      break;
  }
  // The count is raised before the callback and isFinished set after it, so the callback sees this
  // spin counted but isFinished still false.
  playedTime += 1;
  if (completedCallback) {
    // A copy: the callback may set a new one.
    auto callback = completedCallback;
    callback();
  }
  isFinished = true;
}

}  // namespace progression
