// A six-sector prize wheel in the interface. Enabling it starts a spin from a
// random angle at full speed; it slows by itself, ticks at every 60-degree
// mark, stops, flashes the winning sector and, a second later, reports the
// result to whoever set the callback. Disabling it freezes it where it is.
#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/world.h"

namespace eng {
class AudioSource;
namespace ui {
class Image;
}
}  // namespace eng

namespace core {
class SoundManager;
}  // namespace core

namespace progression {

class FortuneWheelController : public eng::ComponentOf<FortuneWheelController> {
 public:
  static constexpr float MaxSpeed = 3600.0f;  // degrees per second at the start
  static constexpr float Tolerance = 0.005f;  // speeds at or below count as stopped
  static constexpr int kSectors = 6;
  static constexpr float kSectorDegrees = 60;
  // Below this speed the wheel stops where it is.
  static constexpr float kStopSpeed = 15;
  static constexpr float kPointerRest = -90;  // pointer rotation, degrees
  static constexpr float kPointerKick = -105;
  static constexpr float kPointerUpY = 194;  // pointer height at rest, and after the stop's dip
  static constexpr float kPointerDipY = 175;

  std::vector<eng::Color> defaultColors;          // resting colour of each sector
  std::vector<eng::Ref<eng::ui::Image>> sectors;  // index = sector
  eng::Ref<eng::Object> pointer;
  eng::Ref<eng::Object> wheel;              // the rotating disk
  std::function<void()> completedCallback;  // set by the caller before enabling
  int result = 0;
  bool isFinished = false;
  int playedTime = 0;  // finished spins; the callers reset it
  int _nextBorder = 0;
  int _prevRotation = 0;
  float _rotationSpeed = 0;
  eng::Ref<core::SoundManager> _sm;
  eng::Ref<eng::AudioSource> source;

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;
  void Finish();

  // The sector under the pointer at a wheel angle in [0, 360).
  static int SectorOf(float angle);
  // The wheel's angle about the screen axis, in [0, 360).
  float angle() const { return _angle; }
  void setAngle(float degrees);
  bool spinning() const { return std::fabs(_rotationSpeed) > Tolerance; }
  float pointerRotation() const { return _pointerRotation; }

 private:
  void tick(bool wrapped);
  void stop();
  void setPointerRotation(float degrees);
  float _angle = 0;
  float _pointerRotation = kPointerRest;
};

}  // namespace progression
