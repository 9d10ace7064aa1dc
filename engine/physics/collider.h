// Base of the collider components. A collider is a box in its object's space;
// it moves with the nearest Rigidbody on its object or an ancestor, and is
// static without one. A trigger collider reports overlaps instead of colliding.
#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/physics/module_slot.h"
#include "engine/physics/obb.h"

namespace eng {

class Rigidbody;

// A box in the object's space, before the object's scale.
struct LocalBox {
  Vec3 center;
  Vec3 halfSize;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  float friction = 0.6f;  // combined with the other collider's by averaging
  float bounciness = 0;   // likewise; 0 stops dead, 1 bounces back fully

  // The shape in the object's space; empty when the collider has no shape yet.
  virtual std::optional<LocalBox> localBox() const = 0;
  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The shape placed by the object's current transform.
  Obb worldBox() const;
  Aabb bounds() const { return worldBox().bounds(); }
  Vec3 closestPoint(Vec3 position) const { return worldBox().closestPoint(position); }

 protected:
  void attachToWorld() override;
  void detachFromWorld() override;

 private:
  friend class Physics;
  ModuleSlot slot_;
};

}  // namespace eng
