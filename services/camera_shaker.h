// The camera shake: each one-shot shake fades in, then straight out, and ends
// when its fade-out is over. Shakes running together add up. The offset
// follows smooth noise, so the camera jitters without jumping. Advanced by
// update() once per frame.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/camera_shake.h"

namespace services {

class CameraShaker : public platform::CameraShake {
 public:
  // Room for the shakes of several blades striking within a second, so
  // starting one in play does not allocate.
  CameraShaker() { shakes_.reserve(16); }

  // Ignored while disabled, and when it could not show: no magnitude or no duration.
  void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) override;
  eng::Vec3 positionOffset() const override { return position_; }
  // Euler angles in degrees.
  eng::Vec3 rotationOffset() const override { return rotation_; }

  void update(float dt);
  std::size_t activeShakes() const { return shakes_.size(); }

  // Offset per unit of magnitude on each axis: each axis of a shake stays
  // within magnitude times its influence.
  eng::Vec3 positionInfluence{0.15f, 0.15f, 0.15f};
  eng::Vec3 rotationInfluence{1, 1, 1};

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
    std::uint32_t channel;  // first of its six noise lines
    float age = 0;
    float noiseTime = 0;
    float envelope() const;
    bool over() const { return age >= fadeIn + fadeOut; }
  };

  std::vector<Shake> shakes_;
  std::uint32_t started_ = 0;
  eng::Vec3 position_;
  eng::Vec3 rotation_;
};

}  // namespace services
