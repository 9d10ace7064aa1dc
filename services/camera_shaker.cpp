#include "services/camera_shaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace services {

namespace {
float hash(std::int32_t n) {
  std::uint32_t x = static_cast<std::uint32_t>(n) * 0x9E3779B1u;
  x ^= x >> 15;
  x *= 0x85EBCA77u;
  x ^= x >> 13;
  return static_cast<float>(x & 0xFFFFFF) / 8388607.5f - 1.0f;
}
}  // namespace

float valueNoise(float t) {
  float f = std::floor(t);
  float u = t - f;
  u = u * u * (3 - 2 * u);
  auto i = static_cast<std::int32_t>(f);
  return hash(i) + (hash(i + 1) - hash(i)) * u;
}

void CameraShaker::shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
  if (!enabled) return;
  seed_ += 17.31f;
  shakes_.push_back(
      {magnitude, roughness, std::max(fadeInTime, 0.0f), std::max(fadeOutTime, 0.0f), 0, seed_});
}

void CameraShaker::update(float dt) {
  position_ = {};
  rotation_ = {};
  for (auto& s : shakes_) {
    s.age += dt;
    s.tick += dt * s.roughness;
    float fade;
    if (s.age < s.fadeIn)
      fade = s.age / s.fadeIn;
    else if (s.fadeOut > 0)
      fade = std::max(0.0f, 1.0f - (s.age - s.fadeIn) / s.fadeOut);
    else
      fade = 0;
    float amount = s.magnitude * fade;
    eng::Vec3 n{valueNoise(s.tick), valueNoise(s.tick + 101.7f), valueNoise(s.tick + 203.3f)};
    position_ += scaleBy(n, positionInfluence) * amount;
    rotation_ += scaleBy(n, rotationInfluence) * amount;
  }
  shakes_.erase(std::remove_if(shakes_.begin(), shakes_.end(),
                               [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; }),
                shakes_.end());
}

}  // namespace services
