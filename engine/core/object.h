// Scene objects: a name, a tag, an active flag, a place in the hierarchy, a
// transform and components. Objects are created and destroyed by the World.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

class World;

// A node of the scene tree. It stores only its local transform, so moving a parent needs no update
// of its children: their world values are worked out when asked for. The active state, in
// contrast, is cached in each node and has to be recomputed down the tree when a flag or a parent
// changes. Components are owned here, while parent and child pointers are plain links.
class Object {
 public:
  // The life block points back at one address, so a copy sharing it would leave references naming
  // the wrong object.
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  // Slash-separated names from the root.
  std::string path() const;

  // The object's own switch, which can be on while an inactive ancestor keeps activeInHierarchy
  // false.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isTemplate() const { return template_; }
  bool destroyPending() const { return destroyPending_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // A direct child by name, or a descendant by a path such as "Base/Blade".
  Object* findChild(std::string_view nameOrPath) const;
  // With worldPositionStays the local values are recomputed to keep the object's place in the
  // world; without it they are kept, and the object moves with its new parent. A refused move is
  // logged and changes nothing.
  void setParent(Object* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // Any index past the end is clamped to the last place.
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  void setAsFirstSibling() { setSiblingIndex(0); }
  bool isChildOf(const Object& ancestor) const;

  // Transform.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  // Normalized so that repeated small turns, as rotate makes them, do not let the quaternion drift
  // from unit length.
  void setLocalRotation(Quat q) { localRotation_ = q.normalized(); }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::euler(degrees); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;
  Mat4 localToWorld() const;
  Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const {
    return localToWorld().inverseAffine().transformPoint(world);
  }
  // Turns only: position and scale play no part, so the length is kept, unlike transformPoint.
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  // The step is along the parent's axes, not the object's own, since it is added to the local
  // position as it is.
  void translate(Vec3 delta) { localPosition_ += delta; }
  // Turns by Euler angles in degrees about the object's own axes.
  void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * Quat::euler(degrees)); }

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  // Adds to out without clearing it, so results of several calls can be gathered in one vector.
  template <class T>
  void getComponents(std::vector<T*>& out) const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  std::size_t componentCount() const { return components_.size(); }
  // The index must be below componentCount(). Both include components waiting to be destroyed,
  // which the typed lookups skip.
  Component* componentAt(std::size_t i) const { return components_[i].get(); }

  // Shares the life block rather than the object, so holding a reference does not keep the object
  // alive.
  Ref<Object> ref() const { return Ref<Object>(life_); }
  const std::shared_ptr<LifeBlock>& lifeBlock() const { return life_; }
  int sceneIndex() const { return sceneIndex_; }
  // Bumped whenever the object or anything below it changes shape (children, components).
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

 private:
  friend class World;
  Object(World& world, std::string name);
  Component& attach(std::unique_ptr<Component> component);
  void recomputeActivity();
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::shared_ptr<LifeBlock> life_;
  Object* parent_ = nullptr;
  // Not owned. The order is the sibling order, which findChild and the searches through children
  // follow.
  std::vector<Object*> children_;
  // Held by pointer, so references to a component stay good when the vector grows.
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  int sceneIndex_ = -1;
  std::uint64_t hierarchyVersion_ = 0;
  std::int32_t storeIndex_ = -1;
  bool activeSelf_ = true;
  // Cached result of recomputeActivity. It starts false although activeSelf_ starts true, so a new
  // object is not active until that has run.
  bool activeInHierarchy_ = false;
  // Templates are never active in the hierarchy, and setParent refuses to mix them with live
  // objects.
  bool template_ = false;
  bool destroyPending_ = false;
  bool persistent_ = false;
};

// Returns the earliest added match. The dynamic_cast also accepts classes derived from T, so
// asking for a base class finds any of its kinds.
template <class T>
T* Object::getComponent() const {
  for (auto& c : components_)
    if (!c->destroyPending_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
void Object::getComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (!c->destroyPending_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

// Depth first, the object itself before its children. With firstOnly, out must come in empty,
// because any entry in it ends the search after the first child.
template <class T>
void Object::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  // An inactive live object ends the search of its whole branch, as nothing below it can be
  // active.
  if (!includeInactive && !activeInHierarchy_ && !template_) return;
  // In a template activeInHierarchy_ is false throughout, so each object's own flag decides
  // instead, checked on the way down.
  if (!includeInactive && template_ && !activeSelf_) return;
  for (auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Object* child : children_) {
    child->collectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  // A fresh vector, as the firstOnly search needs.
  std::vector<T*> found;
  collectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
void Object::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  collectInChildren(out, includeInactive, false);
}

// Defined here because it needs the full Object. It works only once attach has set object_, so not
// in a component's constructor.
template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

// Shows or hides the object a reference names; an empty reference is left alone.
inline void show(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace eng
