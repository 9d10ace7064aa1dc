/*
 * Ties a collider to its surroundings: the body that moves it, its box in world space, and its
 * registration with the world's physics module.
 */
#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace eng {

Rigidbody* Collider::attachedRigidbody() const {
  for (const Object* o = &object(); o; o = o->parent())
    if (Rigidbody* body = o->getComponent<Rigidbody>()) return body;
  return nullptr;
}

Obb Collider::worldBox() const {
  const Object& o = object();
  std::optional<LocalBox> shape = localBox();
  // Without a shape this gives a zero-sized box at the object's position.
  LocalBox box = shape ? *shape : LocalBox{};
  return Obb::fromPose(o.position(), o.rotation(), o.lossyScale(), box.center, box.halfSize);
}

void Collider::attachToWorld() {
  // In a world without the module the collider stays unregistered.
  if (Physics* physics = world().findModule<Physics>()) physics->addCollider(*this);
}

void Collider::detachFromWorld() {
  if (Physics* physics = world().findModule<Physics>()) physics->removeCollider(*this);
}

}  // namespace eng
