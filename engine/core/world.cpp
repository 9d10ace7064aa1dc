/*
 * Owns the objects of a running game, carries their components through creation, start, steps and
 * destruction, and advances everything one frame per tick. The store owns objects, while roots and
 * child lists only point at them. Creation steps run at once, or at the end of the outermost
 * batch, and onStart follows in a later frame. Destroying only queues: runDeferredDestroys does
 * the freeing near the end of the frame, after the step loops, or during a scene unload. Lists
 * that may change while being walked are read by index and get null holes instead of being erased
 * from.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/clone_context.h"

namespace eng {

World::World(WorldConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      prefs_(config_.prefsBackend ? config_.prefsBackend : std::make_shared<MemoryPrefsBackend>()) {
  steppers_.reserve(1024);
  pendingStart_.reserve(256);
}

World::~World() {
  // Quit: every live object hears onDisable and onDestroy, then the store is flushed.
  for (Object* root : std::vector<Object*>(roots_)) destroy(*root);
  runDeferredDestroys();
  prefs_.save();
  // Templates are freed without lifecycle calls.
  store_.clear();
}

Object& World::newObject(std::string name, Object* parent, bool isTemplate) {
  auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object& o = *owned;
  // The object knows its place in the store, so destroyNow can free it without a search.
  o.storeIndex_ = static_cast<std::int32_t>(store_.size());
  store_.push_back(std::move(owned));
  o.template_ = isTemplate || (parent && parent->template_);
  o.sceneIndex_ = parent ? parent->sceneIndex_ : activeScene_;
  o.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&o);
    ++parent->hierarchyVersion_;
  } else if (!o.template_) {
    // A template without a parent is kept out of the roots, so find and the root pass of
    // unloadScene do not see it.
    roots_.push_back(&o);
  }
  o.recomputeActivity();
  return o;
}

Object& World::createObject(std::string name, Object* parent) {
  return newObject(std::move(name), parent, false);
}

Object& World::createTemplate(std::string name) { return newObject(std::move(name), nullptr, true); }

void World::componentAdded(Object& object, Component& component) {
  if (object.template_) return;
  if (!object.activeInHierarchy_) return;  // created when the object first becomes active
  if (batchDepth_ > 0) {
    // The object is queued rather than the component; endBatch then creates what it holds by that
    // time.
    pendingActivation_.push_back(object.ref());
    return;
  }
  createAndEnable(component);
}

void World::createAndEnable(Component& c) {
  if (c.destroyPending_) return;
  if (!c.created_) {
    // Set before onCreate runs, so a nested activation of the same object does not create the
    // component twice.
    c.created_ = true;
    c.bornFrame_ = time_.frameCount;
    if (const std::uint8_t steps = c.steps()) {
      c.liveIndex_ = static_cast<std::int32_t>(steppers_.size());
      steppers_.push_back({&c, steps});
    }
    c.countedLive_ = true;
    ++liveCount_;
    // A component starts only once enabled: one that is not waits off the start list.
    if (c.enabled_ && c.object_->activeInHierarchy_) queueStart(c);
    c.attachToWorld();
    c.onCreate();
  }
  // Checked afresh because onCreate may have disabled or destroyed the component, or deactivated
  // its object. enabledNotified_ keeps onEnable from being repeated without an onDisable between.
  if (c.enabled_ && !c.enabledNotified_ && !c.destroyPending_ && c.object_->activeInHierarchy_) {
    c.enabledNotified_ = true;
    queueStart(c);
    c.onEnable();
  }
}

void World::queueStart(Component& c) {
  // Keeps a component in the list at most once, and out of it for good after onStart.
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStart_.push_back(&c);
}

void World::activate(Object& object) {
  if (batchDepth_ > 0) {
    pendingActivation_.push_back(object.ref());
    return;
  }
  // Creation steps are game code and may get this object freed; the guard is tested before the
  // object is touched again.
  Ref<Object> guard = object.ref();
  // An object destroyed by one of its own creation steps creates nothing more.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!guard || !object.activeInHierarchy_ || object.destroyPending_) return;
    createAndEnable(*object.components_[i]);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    if (!guard || !object.activeInHierarchy_) return;
    Object* child = object.children_[i];
    if (child->activeInHierarchy_) activate(*child);
  }
}

void World::disableComponent(Component& c) {
  if (!c.enabledNotified_) return;
  // Cleared before the notice, so disabling again from within onDisable does nothing.
  c.enabledNotified_ = false;
  c.onDisable();
}

void World::deactivate(Object& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    disableComponent(c);
    // Routines end with deactivation, while delayed calls stay until the component is destroyed.
    routines_.stopAll(&c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) deactivate(*object.children_[i]);
}

void World::endBatch() {
  // Only the outermost batch activates; inner ones just lower the depth.
  if (--batchDepth_ > 0) return;
  // Activation may queue more (objects created during creation steps).
  for (std::size_t i = 0; i < pendingActivation_.size(); ++i) {
    Object* o = pendingActivation_[i].get();
    // An object may be queued several times, once per component added. Repeats do no harm, since
    // createAndEnable skips what is already created and enabled.
    if (o && o->activeInHierarchy_) activate(*o);
  }
  pendingActivation_.clear();
}

Object* World::copyTree(const Object& original, Object* parent) {
  Object& copy = newObject(original.name_, parent, false);
  copy.tag_ = original.tag_;
  copy.activeSelf_ = original.activeSelf_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  copy.recomputeActivity();
  CloneContext::current()->add(original.life_, copy.life_);
  for (auto& c : original.components_)
    if (!c->destroyPending_) CloneContext::current()->add(c->life_, std::make_shared<LifeBlock>());
  for (Object* child : original.children_)
    if (!child->destroyPending_) copyTree(*child, &copy);
  return &copy;
}

Object& World::instantiate(const Object& original, Object* parent, bool worldPositionStays) {
  Object* copy;
  {
    Batch batch(*this);
    CloneContext ctx;
    copy = copyTree(original, parent);
    // Components are copied once every block of the subtree is known.
    std::vector<std::pair<const Object*, Object*>> pairs;
    auto pair = [&](auto& self, const Object& from, Object& to) -> void {
      pairs.emplace_back(&from, &to);
      std::size_t k = 0;
      for (Object* child : from.children_) {
        if (child->destroyPending_) continue;
        // copyTree left out children awaiting destruction, so k counts only copied ones. With
        // children A, B, C and B doomed, C pairs with the copy's child 1.
        self(self, *child, *to.children_[k++]);
      }
    };
    pair(pair, original, *copy);
    for (auto& [from, to] : pairs)
      for (auto& c : from->components_)
        if (!c->destroyPending_) to->attach(c->clone());
    if (worldPositionStays && parent) {
      copy->setPosition(original.position());
      copy->setRotation(original.rotation());
    }
  }
  return *copy;
}

Object& World::instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  Object* copy;
  {
    // This outer batch keeps the inner instantiate from activating the copy, so onCreate already
    // sees the given position and rotation.
    Batch batch(*this);
    copy = &instantiate(original, parent, false);
    copy->setPosition(position);
    copy->setRotation(rotation);
  }
  return *copy;
}

void World::destroy(Object& object) {
  if (object.destroyPending_) return;
  // The object stays in the hierarchy until the queue is run; the flag turns further calls into
  // no-ops.
  object.destroyPending_ = true;
  destroyQueue_.push_back(object.ref());
}

void World::destroy(Object& object, float delay) {
  if (delay <= 0) {
    destroy(object);
    return;
  }
  // The delayed destroy is owned by no component; it is skipped if the object is already gone.
  Ref<Object> target = object.ref();
  // The delay counts scaled time, so a timeScale of 0 holds it off.
  delayedCalls_.add(nullptr, "destroy", time_.time + delay, 0, [this, target] {
    if (Object* o = target.get()) destroy(*o);
  });
}

void World::destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyComponentQueue_.push_back(Ref<Component>(component.life_));
}

void World::dontDestroyOnLoad(Object& object) {
  if (object.parent_) {
    Log::warning("dontDestroyOnLoad works on root objects only: \"" + object.name_ + "\"");
    return;
  }
  object.persistent_ = true;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // Scenes are unloaded by their build index, which -2 is kept apart from. Children added later
    // inherit it from their parent.
    o->sceneIndex_ = -2;
    for (Object* c : o->children_) stack.push_back(c);
  }
}

Object* World::findIn(Object* object, std::string_view name) {
  // An inactive object hides its whole subtree from the search, which goes depth first.
  if (!object->activeInHierarchy_) return nullptr;
  if (object->name_ == name) return object;
  for (Object* c : object->children_)
    if (Object* f = findIn(c, name)) return f;
  return nullptr;
}

Object* World::find(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (Object* root : roots_)
      if (root->activeInHierarchy_ && root->name_ == rootName) {
        // For "A/B/C" the root is A and findChild gets "B/C". If that fails, the next active root
        // named A is tried.
        Object* o = root->findChild(nameOrPath.substr(slash + 1));
        if (o && o->activeInHierarchy_) return o;
      }
    return nullptr;
  }
  for (Object* root : roots_)
    if (Object* f = findIn(root, nameOrPath)) return f;
  return nullptr;
}

void World::destroyComponentNow(Component& c) {
  disableComponent(c);
  // A component that never became active had no onCreate, so it gets no onDestroy either.
  if (c.created_) {
    c.onDestroy();
    c.detachFromWorld();
  }
  // Cancelled after the notices, so routines and delayed calls that onDisable or onDestroy began
  // for this component go too.
  routines_.stopAll(&c);
  delayedCalls_.cancelAll(&c);
  if (c.countedLive_) {
    c.countedLive_ = false;
    --liveCount_;
  }
  if (c.liveIndex_ >= 0) {
    // Leaves a hole so the other components' liveIndex_ values stay right until compactLive closes
    // the gaps.
    steppers_[c.liveIndex_] = {nullptr, 0};
    c.liveIndex_ = -1;
    liveHoles_ = true;
  }
  if (c.startQueued_) {
    c.startQueued_ = false;
    // The entry is nulled in place, since tick walks this list by index and would otherwise meet a
    // freed component.
    std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  }
}

void World::destroyNow(Object& object) {
  // Children first hear their notices after their parent's components, as a subtree.
  // The list reuses the last destroy's room; a destroy nested in a notice makes its own.
  std::vector<Object*> subtree = std::move(spareSubtree_);
  subtree.assign(1, &object);
  // The list grows as it is walked, which puts parents before their children; freeing it in
  // reverse takes children first.
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Object* c : subtree[i]->children_) subtree.push_back(c);
  // The whole subtree is disabled before any component in it hears onDestroy.
  for (Object* o : subtree) {
    o->destroyPending_ = true;
    for (auto& c : o->components_) disableComponent(*c);
  }
  for (Object* o : subtree)
    for (auto& c : o->components_) {
      c->destroyPending_ = true;
      destroyComponentNow(*c);
    }
  // Unlink from the hierarchy, then free children before parents.
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
  if (object.parent_) ++object.parent_->hierarchyVersion_;
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    Object* o = *it;
    std::int32_t index = o->storeIndex_;
    std::unique_ptr<Object>& slot = store_[index];
    // Taken out of the store first, so the last object can move into the gap. Freeing index 2 of 5
    // moves the object at 4 to 2 and updates its storeIndex_.
    std::unique_ptr<Object> doomed = std::move(slot);
    if (index != static_cast<std::int32_t>(store_.size()) - 1) {
      slot = std::move(store_.back());
      slot->storeIndex_ = index;
    }
    store_.pop_back();
    // Components are freed while their object still exists.
    doomed->components_.clear();
  }
  spareSubtree_ = std::move(subtree);
}

void World::runDeferredDestroys() {
  // Destroy notices may destroy more; keep going until nothing is queued. Each
  // queue trades places with a spare list, so both keep their room.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    std::vector<Ref<Component>> components = std::move(spareComponentQueue_);
    components.swap(destroyComponentQueue_);
    for (auto& ref : components) {
      Component* c = ref.get();
      // The reference is empty if the component has already gone, for instance along with its
      // object.
      if (!c) continue;
      Object& owner = *c->object_;
      destroyComponentNow(*c);
      auto& list = owner.components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
      ++owner.hierarchyVersion_;
    }
    components.clear();
    spareComponentQueue_ = std::move(components);
    std::vector<Ref<Object>> objects = std::move(spareDestroyQueue_);
    objects.swap(destroyQueue_);
    for (auto& ref : objects)
      if (Object* o = ref.get()) destroyNow(*o);
    objects.clear();
    spareDestroyQueue_ = std::move(objects);
  }
  if (liveHoles_) compactLive();
}

void World::compactLive() {
  std::size_t w = 0;
  for (std::size_t r = 0; r < steppers_.size(); ++r) {
    Stepper s = steppers_[r];
    if (!s.component) continue;
    // With entries A, hole, B, the last moves to index 1 and its liveIndex_ follows.
    s.component->liveIndex_ = static_cast<std::int32_t>(w);
    steppers_[w++] = s;
  }
  steppers_.resize(w);
  liveHoles_ = false;
}

void World::unloadScene(int sceneIndex) {
  for (Object* root : std::vector<Object*>(roots_))
    if (root->sceneIndex_ == sceneIndex && !root->persistent_) destroy(*root);
  runDeferredDestroys();
  // Templates of the scene go with it, without lifecycle calls.
  for (std::size_t i = store_.size(); i-- > 0;) {
    // Destroying a template frees its children too, so the store may have shrunk below i.
    if (i >= store_.size()) continue;
    Object* o = store_[i].get();
    if (o->template_ && !o->parent_ && o->sceneIndex_ == sceneIndex) destroyNow(*o);
  }
}

void World::moduleMissing(const char* name) {
  std::fprintf(stderr, "fatal: engine module %s is not installed in this world\n", name);
  std::abort();
}

void World::stepComponents(std::uint8_t which, void (Component::*step)()) {
  // Components that join during the loop wait for the next frame; ones destroyed leave holes
  // (no steps). A step may add to the list and move it, so entries are read by index.
  // Components live apart on the heap: asking for the one a few entries ahead hides the wait.
  constexpr std::size_t kAhead = 8;
  // The count is taken once, which leaves out components added by the steps themselves.
  const std::size_t n = steppers_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n && (steppers_[i + kAhead].steps & which))
      __builtin_prefetch(steppers_[i + kAhead].component);
    // A copy, because the step may make the list reallocate.
    const Stepper s = steppers_[i];
    if (!(s.steps & which)) continue;
    Component* c = s.component;
    // No step reaches a component before its onStart or while it is disabled.
    if (c->started_ && c->enabledNotified_) (c->*step)();
  }
}

void World::tick(float dt) {
  // Negative time counts as none, so the clock does not run backwards from it.
  if (dt < 0) dt = 0;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  const std::uint64_t frame = time_.frameCount;

  for (auto& m : modules_) m->onInput(*this);
  for (auto& m : modules_) m->onUiEvents(*this);

  // Start steps of components that joined before this frame (onStart may add more).
  std::size_t pending = pendingStart_.size();
  for (std::size_t i = 0; i < pending; ++i) {
    Component* c = pendingStart_[i];
    // A component created in frame 5 has bornFrame_ 5 and starts in frame 6. One created earlier
    // in this same tick stays queued for the next.
    if (!c || c->bornFrame_ >= frame) continue;
    // Taken off the list before onStart, which may append to it; the nulls are swept out after the
    // loop.
    pendingStart_[i] = nullptr;
    c->startQueued_ = false;
    // One disabled since it was queued leaves the list; enabling it queues it again.
    if (!c->enabledNotified_) continue;
    c->started_ = true;
    c->onStart();
  }
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr), pendingStart_.end());

  // Physics steps due at the fixed rate.
  fixedAccumulator_ += time_.deltaTime;
  const float step = time_.fixedDeltaTime;
  float frameDelta = time_.deltaTime;
  // What is left over carries to the next frame: 0.05 s at a step of 0.02 runs two steps and keeps
  // 0.01. The small margin lets a sum that rounding left just short of a step still count.
  // fixedDeltaTime must be above zero for the loop to end.
  while (fixedAccumulator_ >= step - 1e-7) {
    fixedAccumulator_ -= step;
    time_.inFixedStep = true;
    // Code in a fixed step reads the fixed length as deltaTime; the frame's own value is put back
    // afterwards.
    time_.deltaTime = step;
    stepComponents(Component::kFixedStep, &Component::onFixedUpdate);
    for (auto& m : modules_) m->onFixedStep(*this, step);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }

  stepComponents(Component::kUpdateStep, &Component::onUpdate);

  // Delayed calls and routines run between onUpdate and onLateUpdate, so late steps see their
  // results in the same frame.
  delayedCalls_.runDue(time_.time);
  routines_.resumeDue(frame, time_.time);
  for (auto& m : modules_) m->onAfterUpdate(*this, time_.deltaTime);

  stepComponents(Component::kLateStep, &Component::onLateUpdate);

  routines_.resumeEndOfFrame(frame);
  // Comes after the last step loop, and before the scene change so that the old scene's pending
  // destroys are already done.
  runDeferredDestroys();
  scenes_.step(*this);
  for (auto& m : modules_) m->onFrameEnd(*this);
  if (prefs_.dirty()) prefs_.save();
}

}  // namespace eng
