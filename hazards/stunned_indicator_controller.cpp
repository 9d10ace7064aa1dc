/*
 * Runs a frame counter and draws its progress on the object's first child. Reset rewinds the
 * counter and takes one Step, then onUpdate takes one per frame; onEnable only sets the starting
 * look, so showing a gauge anew needs Reset as well. Step also grows the scale from zero and, once
 * it reaches one, lets pulse add a wobble.
 */
#include "hazards/stunned_indicator_controller.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hazards {

namespace {
constexpr float kPulseAmplitude = 0.25f;
constexpr float kPulseSpeed = 10;
constexpr float kTiltDegrees = 10;
// Share of the count each exclamation mark stands for.
constexpr float kStageShare = 0.33f;
constexpr const char* kStageTexts[] = {"!", "!!", "!!!"};

template <class T>
T* firstChildPart(const eng::Object& o) {
  eng::Object* c = o.child(0);
  return c ? c->getComponent<T>() : nullptr;
}
}  // namespace

float StunnedIndicatorController::now() const { return static_cast<float>(world().time().time); }

void StunnedIndicatorController::onEnable() {
  switch (type) {
    case StunnedIndicatorType::STUNNED:
      if (auto* image = firstChildPart<eng::ui::Image>(object())) image->fillAmount = 0;
      break;
    case StunnedIndicatorType::RECHARGE:
      if (auto* text = firstChildPart<eng::ui::Text>(object())) text->color = rechargeStartColor;
      object().setLocalEulerAngles({0, 0, world().random().range(-kTiltDegrees, kTiltDegrees)});
      break;
    case StunnedIndicatorType::INACTION:
      if (auto* image = firstChildPart<eng::ui::Image>(object())) {
        image->fillAmount = 1;
        image->color = rechargeStartColor;
      }
      break;
  }
}

void StunnedIndicatorController::onUpdate() { Step(); }

void StunnedIndicatorController::Reset(int frames) {
  time = frames;
  tweenScale = 0;
  paused = false;
  presented = false;
  counter = -1;
  prevState = -1;
  Step();
}

// The wobble runs on the time since the grow-in ended, so its sine starts at zero and the scale
// does not jump; it goes on while the count is paused.
void StunnedIndicatorController::pulse(float frequency) {
  const float w = presented ? kPulseAmplitude * std::sin(frequency * (now() - prevTime)) : 0;
  object().setLocalScale(eng::Vec3::one() * (tweenScale + w));
}

void StunnedIndicatorController::Step() {
  // Tested before counting, so the full gauge is still drawn once: Reset(60) leaves the counter at
  // 0, sixty updates bring it to 60 and the next one hides the object.
  if (counter == time) object().setActive(false);
  if (!paused) counter += 1;
  // A zero-length count reads as full.
  const float f = time != 0 ? static_cast<float>(counter) / static_cast<float>(time) : 1;
  const float c = rechargeCurve.evaluate(f);
  switch (type) {
    case StunnedIndicatorType::STUNNED:
      if (auto* image = firstChildPart<eng::ui::Image>(object())) image->fillAmount = f;
      pulse(kPulseSpeed);
      break;
    case StunnedIndicatorType::INACTION:
      if (auto* image = firstChildPart<eng::ui::Image>(object())) {
        image->fillAmount = 1 - c;
        image->color = eng::lerp(rechargeStartColor, rechargeEndColor, c);
      }
      pulse(kPulseSpeed);
      break;
    case StunnedIndicatorType::RECHARGE: {
      pulse(30 * f + 5);
      auto* text = firstChildPart<eng::ui::Text>(object());
      if (text) text->color = eng::lerp(rechargeStartColor, rechargeEndColor, c);
      rechargeStartColor.a = 1;
      rechargeEndColor.a = 1;
      // With a count of 60 the text changes at 20 and 40; at 60 the stage is 3, past the last
      // text, so "!!!" stays. A prevState of -1 lets stage 0 write "!" again after a Reset.
      const int stage = static_cast<int>(f / kStageShare);
      if (stage > prevState) {
        prevState = stage;
        if (text && stage >= 0 && stage < 3) text->text = kStageTexts[stage];
      }
      break;
    }
  }
  // Eight steps of 0.125 complete the grow-in, the one in Reset included.
  if (!paused) {
    tweenScale = eng::clampf(tweenScale + kGrowStep, 0, 1);
    if (tweenScale >= 1 && !presented) {
      presented = true;
      prevTime = now();
    }
  }
}

}  // namespace hazards
