// Plays an AnimatorController's states on its object and the objects below it.
//
// The animation module advances every active, enabled animator once a frame
// after the per-frame steps, by the frame time times speed(), then writes the
// pose of the current state. Events of the clip fire once per pass when the
// clip's time reaches them (an event at 0 when the state starts, one at the
// length when a pass ends), however large the step.
//
// Event handlers are registered at run time, usually in a component's
// onCreate; they are not copied with the animator, so copies of a template
// each get the handlers their own components register:
//
//   void onCreate() override {
//     getComponent<eng::Animator>()->onEvent("PrintEvent", *this, [this] { hit(); });
//   }
//
// Showing the object again after it was hidden restarts the default state with
// no trigger set; switching the component off only pauses it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class AnimationModule;

class Animator : public ComponentOf<Animator> {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  // Shares the controller and speed; playback and event handlers start fresh.
  Animator(const Animator& other);

  // Restarts in the new controller's default state.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Starts the named state from its beginning (also the current one). False if there is none.
  bool play(std::string_view state);
  // Freezes the pose: no time passes, no event fires, nothing is written until play().
  void stop();
  bool isPlaying() const { return playing_ && state_ >= 0; }

  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  float speed() const { return speed_; }
  // Speeds below 0 count as 0.
  void setSpeed(float speed) { speed_ = speed; }

  // The current state's name, empty when there is none.
  std::string_view currentState() const;
  bool isInState(std::string_view name) const { return state_ >= 0 && currentState() == name; }
  // Seconds into the current pass of the state's clip.
  float stateTime() const { return time_; }
  // Progress through the current pass, 0 to 1.
  float normalizedTime() const;

  // `handler` runs while `owner` lives, each time the event `name` fires.
  void onEvent(std::string name, const Component& owner, std::function<void()> handler);
  void removeEventHandlers(const Component& owner);

  void onEnable() override;
  void onDisable() override;

 protected:
  void attachToWorld() override;
  void detachFromWorld() override;

 private:
  friend class AnimationModule;
  struct Handler {
    std::string event;
    Ref<Component> owner;
    std::function<void()> call;
  };
  static constexpr int kMaxStatesPerStep = 16;

  void advance(float dt);
  void restart();
  void enterState(int index);
  bool takeTriggeredTransition(const AnimatorController& controller);
  // Fires the events in (from, to], or [from, to] when `includeFrom`; false if a handler changed playback.
  bool fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  void dispatch(const std::string& event);
  void settleHandlers();

  std::shared_ptr<const AnimatorController> controller_;
  float speed_ = 1;

  int state_ = -1;
  float time_ = 0;
  std::uint64_t triggers_ = 0;
  std::uint64_t epoch_ = 0;  // bumped whenever playback is changed from outside a step
  bool playing_ = true;
  bool startPending_ = false;  // events at the state's start are still due
  bool finished_ = false;      // a non-looping clip with no next state reached its end
  bool rewindOnEnable_ = true;
  bool warnedMissingPath_ = false;

  std::vector<Handler> handlers_;
  std::vector<Handler> addedWhileDispatching_;
  int dispatching_ = 0;
  bool deadHandlers_ = false;
};

}  // namespace eng
