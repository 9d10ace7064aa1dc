// Components: behaviour attached to scene objects, with the engine lifecycle.
//
// Lifecycle: onCreate when the object is first active in the hierarchy, then
// onEnable; onDisable / onEnable as activity changes; onStart before the first
// per-frame step; onUpdate, onLateUpdate each frame; onFixedUpdate each 0.02 s
// physics step; onDestroy when destroyed (at the end of the frame).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace eng {

class Object;
class World;
class Collider;

class Component {
 public:
  Component();
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  World& world() const { return *world_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabledNotified_; }
  template <class T>
  T* getComponent() const;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onFixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerStay(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}

  // Delayed calls of a named operation; cancelled when the component is destroyed.
  void invoke(std::string_view name, float delay, std::function<void()> call);
  void invokeRepeating(std::string_view name, float delay, float every, std::function<void()> call);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;

  // Routines run at once up to their first wait. Starting one on an inactive object logs and does nothing.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  virtual std::unique_ptr<Component> clone() const = 0;
  // Which per-frame steps the component has (kFixedStep | kUpdateStep | kLateStep):
  // the world calls only those, and keeps a component with none out of its frame.
  enum Steps : std::uint8_t { kFixedStep = 1, kUpdateStep = 2, kLateStep = 4, kAllSteps = 7 };
  virtual std::uint8_t steps() const { return kAllSteps; }
  const std::shared_ptr<LifeBlock>& lifeBlock() const { return life_; }
  bool started() const { return started_; }

 protected:
  // For engine modules that keep their own lists (physics bodies, UI controls).
  // Called when the component joins a loaded scene and when it leaves it.
  virtual void attachToWorld() {}
  virtual void detachFromWorld() {}

 private:
  friend class World;
  friend class Object;
  Object* object_ = nullptr;
  World* world_ = nullptr;  // the object's, kept here so a step reaches it without reading the object
  std::shared_ptr<LifeBlock> life_;
  std::uint64_t bornFrame_ = 0;
  std::int32_t liveIndex_ = -1;  // in the world's list of components with a step
  bool countedLive_ = false;     // counted in the world's live components
  bool startQueued_ = false;     // on the world's list of components to start
  bool enabled_ = true;
  bool created_ = false;
  bool enabledNotified_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
};

// Base for concrete components: gives them copying for templates.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  // A step the class (or a base between it and Component) declares is one it has.
  std::uint8_t steps() const override {
    using Step = void (Component::*)();
    return (std::is_same_v<decltype(&Derived::onFixedUpdate), Step> ? 0 : Component::kFixedStep) |
           (std::is_same_v<decltype(&Derived::onUpdate), Step> ? 0 : Component::kUpdateStep) |
           (std::is_same_v<decltype(&Derived::onLateUpdate), Step> ? 0 : Component::kLateStep);
  }
};

}  // namespace eng
