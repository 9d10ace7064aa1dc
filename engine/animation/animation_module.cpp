/*
 * Keeps a list of registered animators and steps the active, enabled ones each frame, tolerating
 * additions and removals made by the event handlers that run meanwhile.
 */
#include "engine/animation/animation_module.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace eng {

void AnimationModule::add(Animator& animator) { animators_.push_back(&animator); }

void AnimationModule::remove(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  if (stepping_) {
    *it = nullptr;
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

std::size_t AnimationModule::animatorCount() const {
  return static_cast<std::size_t>(
      std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a != nullptr; }));
}

void AnimationModule::onAfterUpdate(World&, float dt) {
  // Event handlers may add animators (they start next frame) or remove them.
  stepping_ = true;
  // Entries added during the loop lie past n and wait for the next frame. Indexing survives the
  // reallocation push_back may cause, and a removed entry becomes null so that nothing shifts.
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (a && a->isActiveAndEnabled()) a->advance(dt);
  }
  stepping_ = false;
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
  }
}

}  // namespace eng
