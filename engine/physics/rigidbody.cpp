/*
 * Gathers pushes between steps and keeps the sleep state that decides whether a body is simulated.
 * Forces and torques add to pending sums, which Physics::applyForces uses up in the next step,
 * while the setters replace the current velocity at once. Both wake the body, since applyForces
 * skips sleepers. Questions about shape or centre go to Physics while the body is registered and
 * otherwise fall back on the object's position.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace eng {

void Rigidbody::attachToWorld() {
  sleeping_ = false;  // a copy of a sleeping body starts awake in its new place
  sleepTimer_ = 0;
  if (Physics* physics = world().findModule<Physics>()) physics->addBody(*this);
}

void Rigidbody::detachFromWorld() {
  if (Physics* physics = world().findModule<Physics>()) physics->removeBody(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  velocity_ = angularVelocity_ = Vec3{};
  // applyForces skips kinematic bodies, so pushes left here would wait and act when the body
  // became dynamic again.
  pendingVelocity_ = pendingAngularVelocity_ = pendingAngularImpulse_ = Vec3{};
  wakeUp();
}

void Rigidbody::setVelocity(Vec3 v) {
  velocity_ = v;
  wakeUp();
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  angularVelocity_ = w;
  wakeUp();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (kinematic_) return;
  float step = world().time().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force:
      // A force of 10 on mass 2 with a step of 0.02 adds 0.1 to the velocity.
      pendingVelocity_ += force * (step / effectiveMass());
      break;
    case ForceMode::Acceleration:
      pendingVelocity_ += force * step;
      break;
    case ForceMode::Impulse:
      pendingVelocity_ += force / effectiveMass();
      break;
    case ForceMode::VelocityChange:
      pendingVelocity_ += force;
      break;
  }
  wakeUp();
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (kinematic_) return;
  float step = world().time().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force:
      // Stays an impulse because the inverse inertia depends on rotation and colliders, which the
      // step reads later.
      pendingAngularImpulse_ += torque * step;
      break;
    case ForceMode::Acceleration:
      pendingAngularVelocity_ += torque * step;
      break;
    case ForceMode::Impulse:
      pendingAngularImpulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      pendingAngularVelocity_ += torque;
      break;
  }
  wakeUp();
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  if (kinematic_) return;
  addForce(force, mode);
  addTorque(cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (kinematic_ || radius <= 0) return;
  Physics* physics = slot_.registered() ? world().findModule<Physics>() : nullptr;
  Vec3 point = physics ? physics->closestPoint(*this, position) : object().position();
  float distance = (point - position).length();
  if (distance >= radius) return;
  // Only the direction uses the lowered centre. Strength uses the true distance: force 100 at
  // distance 4 of radius 10 gives 60.
  Vec3 center = position - Vec3{0, upwardsModifier, 0};
  Vec3 direction = point - center;
  // A point on the centre gives no direction to normalize, so the push goes towards the centre of
  // mass or, failing that, up.
  if (direction.sqrLength() < 1e-12f) direction = worldCenterOfMass() - center;
  if (direction.sqrLength() < 1e-12f) direction = Vec3::up();
  addForceAtPosition(direction.normalized() * (force * (1 - distance / radius)), point, mode);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  Physics* physics = slot_.registered() ? world().findModule<Physics>() : nullptr;
  return physics ? physics->centerOfMass(*this) : object().position();
}

void Rigidbody::wakeUp() {
  sleeping_ = false;
  sleepTimer_ = 0;
}

void Rigidbody::sleep() {
  if (kinematic_) return;
  sleeping_ = true;
  velocity_ = angularVelocity_ = Vec3{};
}

}  // namespace eng
