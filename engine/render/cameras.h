// The cameras of a world, kept as they join and leave the scene, so finding the
// main one each frame looks at a handful of cameras instead of the whole scene.
#pragma once
#include <vector>

#include "engine/core/module.h"

namespace eng {

class Camera;

class Cameras : public Module {
 public:
  void add(Camera& camera) { cameras_.push_back(&camera); }
  void remove(Camera& camera);
  const std::vector<Camera*>& all() const { return cameras_; }

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace eng
