/*
 * Ties a component's life block, enabled state, delayed calls and routines to its world. The
 * constructors point the block's target at the component and the destructor nulls it, so whoever
 * still shares the block sees that the component is gone. Delayed calls and routines live in the
 * world's lists with this component as owner, so world_ must be set before they are used.
 */
#include "engine/core/component.h"

#include "engine/core/clone_context.h"
#include "engine/core/world.h"

namespace eng {

Component::Component() : life_(std::make_shared<LifeBlock>()) { life_->target = this; }

// Only enabled_ is carried over; object_, world_ and the lifecycle flags keep their defaults, so
// the copy starts unattached.
Component::Component(const Component& other) {
  CloneContext* ctx = CloneContext::current();
  life_ = ctx ? ctx->claim(other.life_) : std::make_shared<LifeBlock>();
  life_->target = this;
  enabled_ = other.enabled_;
}

Component::~Component() { life_->target = nullptr; }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Until creation, only the flag is stored and no callback runs.
  if (!object_ || !created_ || destroyPending_) return;
  if (enabled && object_->activeInHierarchy() && !enabledNotified_) {
    // Set before onEnable, so that an onEnable which disables the component again still gets its
    // onDisable.
    enabledNotified_ = true;
    world().queueStart(*this);
    onEnable();
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    onDisable();
  }
}

void Component::invoke(std::string_view name, float delay, std::function<void()> call) {
  world().delayedCalls().add(this, name, world().time().time + (delay > 0 ? delay : 0), 0, std::move(call));
}

void Component::invokeRepeating(std::string_view name, float delay, float every, std::function<void()> call) {
  if (every <= 0) {
    Log::warning("invokeRepeating: a repeat period must be positive; calling once");
    invoke(name, delay, std::move(call));
    return;
  }
  // At time 10 with delay 2 and every 0.5, the first call is due at 12; a negative delay counts as
  // 0.
  world().delayedCalls().add(this, name, world().time().time + (delay > 0 ? delay : 0), every,
                             std::move(call));
}

void Component::cancelInvoke(std::string_view name) { world().delayedCalls().cancel(this, name); }
void Component::cancelInvoke() { world().delayedCalls().cancelAll(this); }
bool Component::isInvoking(std::string_view name) const { return world().delayedCalls().pending(this, name); }
bool Component::isInvoking() const { return world().delayedCalls().anyPending(this); }

RoutineId Component::startRoutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || destroyPending_) {
    Log::warning("a routine cannot start on the inactive object \"" + (object_ ? object_->name() : "?") +
                 "\"");
    return {};
  }
  World& w = world();
  return w.routines().start(this, std::move(routine), w.time().frameCount, w.time().time);
}

void Component::stopRoutine(RoutineId id) { world().routines().stop(id); }
void Component::stopAllRoutines() { world().routines().stopAll(this); }

}  // namespace eng
