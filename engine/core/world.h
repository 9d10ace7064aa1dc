// The world: owns every scene object, runs the frame loop, and holds the
// clock, random generator, preference store, routines, delayed calls, scenes
// and engine modules.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/log.h"
#include "engine/core/module.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace eng {

struct WorldConfig {
  std::uint64_t seed = 1;
  std::shared_ptr<PrefsBackend> prefsBackend;  // memory when empty
};

class World {
 public:
  explicit World(WorldConfig config = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Objects. A new object with a live parent (or none) joins the active scene.
  Object& createObject(std::string name, Object* parent = nullptr);
  // A stored object that is never live: a template for instantiate().
  Object& createTemplate(std::string name);
  // Copies an object with its components and children; references inside the
  // copied subtree point into the copy.
  Object& instantiate(const Object& original, Object* parent = nullptr, bool worldPositionStays = false);
  Object& instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);
  // Destroys at the end of this frame (or after a delay in seconds).
  void destroy(Object& object);
  void destroy(Object& object, float delay);
  void destroy(Component& component);
  // Keeps a root object alive across scene loads.
  void dontDestroyOnLoad(Object& object);

  // The first active object with this name in the loaded scenes, or a path "Root/Child".
  Object* find(std::string_view nameOrPath) const;
  template <class T>
  T* findComponent() const;
  template <class T>
  void findComponents(std::vector<T*>& out) const;
  const std::vector<Object*>& roots() const { return roots_; }

  // Scene building batches lifecycle calls until the whole scene is wired.
  class Batch {
   public:
    explicit Batch(World& w) : world_(w) { ++world_.batchDepth_; }
    ~Batch() { world_.endBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    World& world_;
  };

  // One frame of dt seconds.
  void tick(float dt);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Prefs& prefs() { return prefs_; }
  RoutineRunner& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  SceneManager& scenes() { return scenes_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  template <class M>
  M& addModule(std::unique_ptr<M> module);
  template <class M>
  M* findModule() const;
  template <class M>
  M& module() const;

  std::size_t objectCount() const { return store_.size(); }
  std::size_t liveComponentCount() const { return liveCount_; }

  // Destroys every object of the given scene now (scene replacement).
  void unloadScene(int sceneIndex);
  void setActiveSceneIndex(int index) { activeScene_ = index; }

 private:
  friend class Object;
  friend class Component;
  Object& newObject(std::string name, Object* parent, bool isTemplate);
  void componentAdded(Object& object, Component& component);
  void activate(Object& object);
  void deactivate(Object& object);
  void createAndEnable(Component& component);
  // Puts an enabled component that has not started on the list started next frame.
  void queueStart(Component& component);
  void disableComponent(Component& component);
  void endBatch();
  void destroyNow(Object& object);
  void destroyComponentNow(Component& component);
  void runDeferredDestroys();
  void compactLive();
  // Calls step on every started, enabled live component that has the step `which`.
  void stepComponents(std::uint8_t which, void (Component::*step)());
  Object* copyTree(const Object& original, Object* parent);
  static Object* findIn(Object* object, std::string_view name);
  [[noreturn]] static void moduleMissing(const char* name);

  WorldConfig config_;
  Time time_;
  Random random_;
  Prefs prefs_;
  RoutineRunner routines_;
  DelayedCalls delayedCalls_;
  SceneManager scenes_;
  Screen screen_;
  std::vector<std::unique_ptr<Module>> modules_;

  std::vector<std::unique_ptr<Object>> store_;
  std::vector<Object*> roots_;  // live roots in creation order
  // The step list, in the order components joined: each entry carries the steps its
  // component has, so a pass skips the ones without its step without reading them.
  struct Stepper {
    Component* component;
    std::uint8_t steps;
  };
  std::vector<Stepper> steppers_;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_, spareDestroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_, spareComponentQueue_;
  std::vector<Object*> spareSubtree_;
  std::vector<Ref<Object>> pendingActivation_;
  std::size_t liveCount_ = 0;
  bool liveHoles_ = false;
  double fixedAccumulator_ = 0;
  int batchDepth_ = 0;
  int activeScene_ = -1;
};

template <class T, class... Args>
T& Object::addComponent(Args&&... args) {
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* World::findComponent() const {
  for (Object* root : roots_)
    if (T* c = root->getComponentInChildren<T>()) return c;
  return nullptr;
}

template <class T>
void World::findComponents(std::vector<T*>& out) const {
  for (Object* root : roots_) root->getComponentsInChildren<T>(out);
}

template <class M>
M& World::addModule(std::unique_ptr<M> module) {
  M& ref = *module;
  modules_.push_back(std::move(module));
  return ref;
}

template <class M>
M* World::findModule() const {
  for (auto& m : modules_)
    if (auto* p = dynamic_cast<M*>(m.get())) return p;
  return nullptr;
}

template <class M>
M& World::module() const {
  M* m = findModule<M>();
  if (!m) moduleMissing(typeid(M).name());
  return *m;
}

}  // namespace eng
