// Advances every live Animator after the frame's per-frame steps, delayed
// calls and routines. Install it once per world:
//   world.addModule(std::make_unique<eng::AnimationModule>());
#pragma once
#include <vector>

#include "engine/core/module.h"

namespace eng {

class Animator;

class AnimationModule : public Module {
 public:
  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t animatorCount() const;

  void onAfterUpdate(World& world, float dt) override;

 private:
  std::vector<Animator*> animators_;
  bool stepping_ = false;
  bool holes_ = false;  // entries removed while stepping, compacted afterwards
};

}  // namespace eng
