/*
 * Keeps the scene tree consistent: parent and child links, the active state that flows down them,
 * and world transforms worked out from local ones by walking up the parents on every call. Live
 * objects without a parent stand in the world's root list, which serves as their sibling list. A
 * change of activity first settles the flags of the whole subtree, then tells the world once, for
 * the top object.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

Object::Object(World& world, std::string name)
    : world_(&world), name_(std::move(name)), life_(std::make_shared<LifeBlock>()) {
  life_->target = this;
}

// The block is shared and can outlive the object; clearing target tells its remaining holders that
// the object is gone.
Object::~Object() { life_->target = nullptr; }

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool was = activeInHierarchy_;
  recomputeActivity();
  // Under an inactive parent only activeSelf_ changes, so neither call is made.
  if (!was && activeInHierarchy_) world_->activate(*this);
  if (was && !activeInHierarchy_) world_->deactivate(*this);
}

void Object::recomputeActivity() {
  // A root has no parent to ask, so it counts as having an active one unless it is a template or
  // about to be destroyed.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (!template_ && !destroyPending_);
  activeInHierarchy_ = activeSelf_ && parentActive && !template_;
  for (Object* c : children_) c->recomputeActivity();
}

// For "Base/Blade" the first pass finds the child Base and the second looks for Blade under it.
// Only the first child of a given name is tried. An empty name gives null, and a trailing slash is
// ignored.
Object* Object::findChild(std::string_view nameOrPath) const {
  const Object* at = this;
  while (!nameOrPath.empty()) {
    auto slash = nameOrPath.find('/');
    std::string_view part = nameOrPath.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : at->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    nameOrPath.remove_prefix(slash + 1);
  }
  return at == this ? nullptr : const_cast<Object*>(at);
}

bool Object::isChildOf(const Object& ancestor) const {
  for (Object* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

int Object::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Object::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, so the size no longer counts this object: among three siblings, 1 <<
  // 30 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  if (parent_) ++parent_->hierarchyVersion_;
}

Mat4 Object::localToWorld() const {
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Object::position() const {
  return parent_ ? parent_->localToWorld().transformPoint(localPosition_) : localPosition_;
}

void Object::setPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->localToWorld().inverseAffine().transformPoint(p) : p;
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Object::setRotation(Quat q) {
  // Solves parent * local = q for local, hence the parent's inverse on the left.
  localRotation_ = (parent_ ? parent_->rotation().inverse() * q : q).normalized();
}

Vec3 Object::lossyScale() const {
  return parent_ ? scaleBy(parent_->lossyScale(), localScale_) : localScale_;
}

void Object::setParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A loop in the parent chain would keep path, isChildOf and the transform walks from ever
  // ending.
  if (parent && (parent == this || parent->isChildOf(*this))) {
    Log::error("setParent: \"" + name_ + "\" cannot become a child of its own descendant");
    return;
  }
  if (parent && parent->template_ != template_) {
    Log::error("setParent: \"" + name_ + "\" cannot move between a template and a live scene");
    return;
  }
  // Read before the links change, because all three are worked out through parent_.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  auto& from = parent_ ? parent_->children_ : world_->roots_;
  from.erase(std::remove(from.begin(), from.end(), this), from.end());
  if (parent_) ++parent_->hierarchyVersion_;
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    ++parent_->hierarchyVersion_;
  } else if (!template_) {
    world_->roots_.push_back(this);
  }
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    // A world scale of 6 under a parent scaled by 2 gives a local 3. On an axis where the parent's
    // scale is almost zero, the world value is kept undivided.
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  bool was = activeInHierarchy_;
  recomputeActivity();
  if (!was && activeInHierarchy_) world_->activate(*this);
  if (was && !activeInHierarchy_) world_->deactivate(*this);
}

Component& Object::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.world_ = world_;
  components_.push_back(std::move(component));
  ++hierarchyVersion_;
  // Told last, when the component already knows its object and world and is in the list.
  world_->componentAdded(*this, c);
  return c;
}

}  // namespace eng
