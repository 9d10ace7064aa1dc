/*
 * Turns a list of running shakes into one position and one rotation offset. shakeOnce adds an
 * entry with cleaned inputs; update then ages the entries, drops the finished ones and sums the
 * rest from zero, so the offsets hold until the next update.
 */
#include "services/camera_shaker.h"

#include <algorithm>
#include <cmath>

#include "services/value_noise.h"

namespace services {

namespace {
// Negative and not-a-number inputs count as zero.
float nonNegative(float v) { return v > 0 && std::isfinite(v) ? v : 0.0f; }

eng::Vec3 noise3(float t, std::uint32_t channel) {
  return {valueNoise(t, channel), valueNoise(t, channel + 1), valueNoise(t, channel + 2)};
}
}  // namespace

// With a fade-in of 0.1 and a fade-out of 0.4, age 0.3 gives 0.5. A zero fade-in skips the first
// division.
float CameraShaker::Shake::envelope() const {
  if (age < fadeIn) return age / fadeIn;
  return fadeOut > 0 ? eng::clamp01(1.0f - (age - fadeIn) / fadeOut) : 0.0f;
}

void CameraShaker::shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
  if (!enabled) return;
  // Channels go up in sixes, three for position and three for rotation, so successive shakes use
  // separate noise lines.
  Shake s{nonNegative(magnitude), nonNegative(roughness), nonNegative(fadeInTime), nonNegative(fadeOutTime),
          started_ * 6};
  if (s.magnitude == 0 || s.fadeIn + s.fadeOut == 0) return;
  ++started_;
  shakes_.push_back(s);
}

void CameraShaker::update(float dt) {
  dt = nonNegative(dt);
  position_ = {};
  rotation_ = {};
  for (Shake& s : shakes_) {
    s.age += dt;
    // Roughness speeds up the noise only, not the fade.
    s.noiseTime += dt * s.roughness;
  }
  // A shake whose fade-out is over adds nothing, so the last one leaves the camera exactly at rest.
  shakes_.erase(std::remove_if(shakes_.begin(), shakes_.end(), [](const Shake& s) { return s.over(); }),
                shakes_.end());
  for (const Shake& s : shakes_) {
    float amount = s.magnitude * s.envelope();
    position_ += scaleBy(noise3(s.noiseTime, s.channel), positionInfluence) * amount;
    rotation_ += scaleBy(noise3(s.noiseTime, s.channel + 3), rotationInfluence) * amount;
  }
}

}  // namespace services
