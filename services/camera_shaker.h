// A camera shake: each shake fades in, holds nothing, fades out; several add
// up. The offset is smooth noise, so the camera jitters without popping.
#pragma once
#include <vector>

#include "platform/camera_shake.h"

namespace services {

class CameraShaker : public platform::CameraShake {
 public:
  void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) override;
  eng::Vec3 positionOffset() const override { return position_; }
  eng::Vec3 rotationOffset() const override { return rotation_; }
  void update(float dt);
  std::size_t activeShakes() const { return shakes_.size(); }

  // How far each unit of magnitude moves and turns the camera.
  eng::Vec3 positionInfluence{0.15f, 0.15f, 0.15f};
  eng::Vec3 rotationInfluence{1, 1, 1};

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
    float age = 0;
    float tick;
  };
  std::vector<Shake> shakes_;
  eng::Vec3 position_;
  eng::Vec3 rotation_;
  float seed_ = 0;
};

// Smooth value noise in [-1, 1].
float valueNoise(float t);

}  // namespace services
