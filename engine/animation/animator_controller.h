// The state machine an Animator plays: named states, each with a clip, an
// optional state to go to when a non-looping clip ends, and transitions taken
// when a named trigger is set. Content data, shared by every copy:
//
//   auto blade = std::make_shared<eng::AnimatorController>();
//   blade->addState("BladeIdle", idle);
//   blade->addState("BladeAnim1", fall).then("BladeIdle");
//   boss->addState("Idle", idle).on("PlayAnim", "Attack");
//
// The first state added is the default state unless another is chosen.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace eng {

struct AnimatorTransition {
  int trigger = -1;  // index into the controller's trigger names
  std::string target;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  std::string next;  // entered when a non-looping clip ends; empty: hold the last pose
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  static constexpr int kMaxTriggers = 64;

  class StateBuilder {
   public:
    StateBuilder& then(std::string state);
    StateBuilder& on(std::string_view trigger, std::string state);

   private:
    friend class AnimatorController;
    StateBuilder(AnimatorController& controller, std::size_t index)
        : controller_(controller), index_(index) {}
    AnimatorController& controller_;
    std::size_t index_;
  };

  StateBuilder addState(std::string name, std::shared_ptr<const AnimationClip> clip);
  void setDefaultState(std::string_view name);

  int defaultState() const { return states_.empty() ? -1 : defaultState_; }
  int stateIndex(std::string_view name) const;
  int triggerIndex(std::string_view name) const;
  const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
  std::size_t stateCount() const { return states_.size(); }

 private:
  int addTrigger(std::string_view name);

  std::vector<AnimatorState> states_;
  std::vector<std::string> triggers_;
  int defaultState_ = 0;
};

}  // namespace eng
