// Simulates every live ParticleSystem after the frame's per-frame steps.
// Install it once per world, after the animation module so that emitters
// moved by animation emit from where they are this frame:
//   world.addModule(std::make_unique<eng::ParticleModule>());
#pragma once
#include <vector>

#include "engine/core/module.h"

namespace eng {

class ParticleSystem;

class ParticleModule : public Module {
 public:
  void add(ParticleSystem& system);
  void remove(ParticleSystem& system);
  std::size_t systemCount() const { return systems_.size(); }

  void onAfterUpdate(World& world, float dt) override;

 private:
  std::vector<ParticleSystem*> systems_;
};

}  // namespace eng
