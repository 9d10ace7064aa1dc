/*
 * Runs a state machine over clips: each step takes a triggered transition if one is due, moves the
 * clip time forward, fires the events passed and then writes the pose. Time left over when a clip
 * ends carries into its next pass or the next state. Handlers run in the middle of a step and may
 * change playback, so restart, enterState and stop bump epoch_, and a step gives up when it sees
 * the value change. Handler lists are compacted only when no dispatch is running.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_module.h"
#include "engine/core/world.h"

namespace eng {

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {}

Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other), controller_(other.controller_), speed_(other.speed_) {}

void Animator::attachToWorld() {
  if (auto* module = world().findModule<AnimationModule>())
    module->add(*this);
  else
    Log::error("the animator on \"" + object().name() +
               "\" needs the animation module, which is not installed");
}

void Animator::detachFromWorld() {
  if (auto* module = world().findModule<AnimationModule>()) module->remove(*this);
}

void Animator::onEnable() {
  if (rewindOnEnable_ || state_ < 0) restart();
  rewindOnEnable_ = false;
}

void Animator::onDisable() {
  // Hiding the object rewinds; switching the component off only pauses.
  rewindOnEnable_ = !object().activeInHierarchy();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  restart();
}

// Triggers are cleared because their bits are indices into one controller's trigger names and
// would mean other names after a swap. The epoch is bumped here too, so a running step notices
// even when there is no default state to enter.
void Animator::restart() {
  triggers_ = 0;
  playing_ = true;
  state_ = -1;
  ++epoch_;
  if (controller_ && controller_->defaultState() >= 0) enterState(controller_->defaultState());
}

void Animator::enterState(int index) {
  state_ = index;
  time_ = 0;
  startPending_ = true;
  finished_ = false;
  ++epoch_;
  const AnimatorState& s = controller_->state(index);
  // Reported once per animator, so states that keep alternating do not fill the log.
  if (warnedMissingPath_ || !s.clip) return;
  if (const std::string* missing = s.clip->firstMissingPath(object())) {
    warnedMissingPath_ = true;
    Log::warning("the animator on \"" + object().name() + "\" plays \"" + s.name + "\", which animates \"" +
                 *missing + "\", but there is no such object below it");
  }
}

bool Animator::play(std::string_view state) {
  int index = controller_ ? controller_->stateIndex(state) : -1;
  if (index < 0) {
    Log::warning("the animator on \"" + object().name() + "\" has no state \"" + std::string(state) + "\"");
    return false;
  }
  playing_ = true;
  enterState(index);
  return true;
}

void Animator::stop() {
  playing_ = false;
  ++epoch_;
}

void Animator::setTrigger(std::string_view name) {
  int index = controller_ ? controller_->triggerIndex(name) : -1;
  if (index < 0) {
    Log::warning("the animator on \"" + object().name() + "\" has no trigger \"" + std::string(name) + "\"");
    return;
  }
  triggers_ |= std::uint64_t{1} << index;
}

void Animator::resetTrigger(std::string_view name) {
  int index = controller_ ? controller_->triggerIndex(name) : -1;
  if (index >= 0) triggers_ &= ~(std::uint64_t{1} << index);
}

bool Animator::isTriggerSet(std::string_view name) const {
  int index = controller_ ? controller_->triggerIndex(name) : -1;
  return index >= 0 && (triggers_ >> index & 1);
}

std::string_view Animator::currentState() const {
  return state_ >= 0 ? std::string_view(controller_->state(state_).name) : std::string_view();
}

float Animator::normalizedTime() const {
  if (state_ < 0) return 0;
  const auto& clip = controller_->state(state_).clip;
  // Without a length there is nothing to divide by, so progress is 1 once finished and 0 before.
  if (!clip || clip->length() <= 0) return finished_ ? 1.0f : 0.0f;
  return time_ / clip->length();
}

// Transitions are tried in the order added and the first with a set trigger and a known target
// wins; triggers not reached stay set. The bit is cleared before the target is looked up, so an
// unknown target warns once per setting rather than every step.
bool Animator::takeTriggeredTransition(const AnimatorController& controller) {
  for (const AnimatorTransition& t : controller.state(state_).transitions) {
    if (!(triggers_ >> t.trigger & 1)) continue;
    triggers_ &= ~(std::uint64_t{1} << t.trigger);
    int target = controller.stateIndex(t.target);
    if (target < 0) {
      Log::warning("the animator on \"" + object().name() + "\" has no state \"" + t.target + "\" to go to");
      continue;
    }
    enterState(target);
    return true;
  }
  return false;
}

void Animator::advance(float dt) {
  if (!playing_ || state_ < 0 || !controller_) return;
  // Held here so a handler that swaps the controller cannot free what this step reads.
  std::shared_ptr<const AnimatorController> controller = controller_;
  float remaining = std::max(0.0f, dt * speed_);
  int entered = 0;
  // The cap ends chains of zero-length states that lead to each other. As an example of the
  // carry-over, at 0.3 s of a 0.4 s clip with 0.25 s remaining, 0.1 s is used here and 0.15 s goes
  // to the next pass or state.
  while (entered < kMaxStatesPerStep) {
    if (takeTriggeredTransition(*controller)) ++entered;
    std::shared_ptr<const AnimationClip> clip = controller->state(state_).clip;
    if (!clip || finished_) break;
    const float length = clip->length();
    const float from = time_;
    const float to = std::min(length, from + remaining);
    remaining -= to - from;
    time_ = to;
    const bool includeFrom = startPending_;
    startPending_ = false;
    // A handler may have entered another state or stopped playback, so the locals no longer apply;
    // a new state's pose waits for the next step.
    if (!fireEvents(*clip, from, to, includeFrom)) return;
    if (to < length) break;
    if (clip->loop()) {
      // A looping clip of no length uses up no time and would spin here forever.
      if (length <= 0) break;
      time_ = 0;
      startPending_ = true;
      continue;
    }
    int next = controller->stateIndex(controller->state(state_).next);
    if (next < 0) {
      finished_ = true;
      break;
    }
    enterState(next);
    ++entered;
  }
  if (const auto& clip = controller->state(state_).clip) clip->apply(object(), time_);
}

bool Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  const std::uint64_t epoch = epoch_;
  for (const AnimationEvent& e : clip.events()) {
    if (e.time > to) break;
    // An event at 0.3 fires when a step ends exactly at 0.3; the next step starts there without
    // includeFrom and skips it, so it does not fire twice.
    if (e.time < from || (e.time == from && !includeFrom)) continue;
    dispatch(e.name);
    if (epoch_ != epoch || !playing_ || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::onEvent(std::string name, const Component& owner, std::function<void()> handler) {
  Handler h{std::move(name), Ref<Component>(owner.lifeBlock()), std::move(handler)};
  (dispatching_ ? addedWhileDispatching_ : handlers_).push_back(std::move(h));
}

void Animator::removeEventHandlers(const Component& owner) {
  // Only the owner is reset, since a running dispatch may be walking this list and erasing would
  // shift entries or destroy the handler being called.
  for (auto* list : {&handlers_, &addedWhileDispatching_})
    for (Handler& h : *list)
      if (h.owner.get() == &owner) h.owner.reset();
  deadHandlers_ = true;
  if (!dispatching_) settleHandlers();
}

void Animator::dispatch(const std::string& event) {
  ++dispatching_;
  // Handlers added meanwhile wait in their own list, so this one stays valid while it runs.
  for (std::size_t i = 0; i < handlers_.size(); ++i) {
    Handler& h = handlers_[i];
    if (h.event != event) continue;
    if (h.owner)
      h.call();
    else
      deadHandlers_ = true;
  }
  // A handler may cause a nested dispatch, so only the outermost one may change the lists.
  if (--dispatching_ == 0) settleHandlers();
}

void Animator::settleHandlers() {
  if (deadHandlers_) {
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return !h.owner; }),
        handlers_.end());
    deadHandlers_ = false;
  }
  if (!addedWhileDispatching_.empty()) {
    for (Handler& h : addedWhileDispatching_) handlers_.push_back(std::move(h));
    addedWhileDispatching_.clear();
  }
}

}  // namespace eng
