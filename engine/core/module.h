// Engine modules (UI, physics, animation, ...) plug into fixed places of the frame.
#pragma once

namespace eng {

class World;

class Module {
 public:
  virtual ~Module() = default;
  // Frame order: input, UI events, [fixed steps], per-frame steps, delayed calls and
  // routines, afterUpdate, late steps, end-of-frame waits, deferred destroys, flush.
  virtual void onInput(World&) {}
  virtual void onUiEvents(World&) {}
  // After the components' fixed steps of one physics step.
  virtual void onFixedStep(World&, float dt) {}
  // After per-frame steps, delayed calls and routines: animation, particles, audio.
  virtual void onAfterUpdate(World&, float dt) {}
  // After deferred destroys at the very end of the frame.
  virtual void onFrameEnd(World&) {}
};

}  // namespace eng
