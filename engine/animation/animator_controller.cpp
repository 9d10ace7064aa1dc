/*
 * Builds the state table that animators read: states are added through a chaining builder, and
 * trigger names become small indices. Next states and transition targets are kept as names and
 * looked up during playback, so a state may name one that is added later.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/log.h"

namespace eng {

// The builder holds an index, not a reference to the state, because adding more states may
// reallocate the vector.
AnimatorController::StateBuilder& AnimatorController::StateBuilder::then(std::string state) {
  controller_.states_[index_].next = std::move(state);
  return *this;
}

AnimatorController::StateBuilder& AnimatorController::StateBuilder::on(std::string_view trigger,
                                                                       std::string state) {
  int index = controller_.addTrigger(trigger);
  if (index >= 0) controller_.states_[index_].transitions.push_back({index, std::move(state)});
  return *this;
}

AnimatorController::StateBuilder AnimatorController::addState(std::string name,
                                                              std::shared_ptr<const AnimationClip> clip) {
  states_.push_back(AnimatorState{std::move(name), std::move(clip), {}, {}});
  return StateBuilder(*this, states_.size() - 1);
}

void AnimatorController::setDefaultState(std::string_view name) {
  int index = stateIndex(name);
  if (index < 0) {
    Log::warning("animator controller: no state \"" + std::string(name) + "\" to start in");
    return;
  }
  defaultState_ = index;
}

int AnimatorController::stateIndex(std::string_view name) const {
  // A state without a next has an empty name there, which must find nothing so that the last pose
  // is held.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::triggerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i] == name) return static_cast<int>(i);
  return -1;
}

// A known name gets its existing index back. The limit matches the animator's 64-bit trigger mask,
// where the index is the shift count.
int AnimatorController::addTrigger(std::string_view name) {
  int index = triggerIndex(name);
  if (index >= 0) return index;
  if (static_cast<int>(triggers_.size()) >= kMaxTriggers) {
    Log::error("animator controller: more than 64 triggers; \"" + std::string(name) + "\" is ignored");
    return -1;
  }
  triggers_.emplace_back(name);
  return static_cast<int>(triggers_.size()) - 1;
}

}  // namespace eng
