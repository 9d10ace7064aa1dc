// Registration, the order of a step, queries outside the step, and interpolation.
#include "engine/physics/physics.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/reserve.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace eng {

// The slot index is the body's position in bodies_, so removal needs no search. Raising
// bodyListVersion_ makes resolveBody look up each collider's body again, since the new body may
// now be the one a collider belongs to.
void Physics::addBody(Rigidbody& body) {
  body.slot_.index = static_cast<int>(bodies_.size());
  bodies_.emplace_back().body = &body;
  ++bodyListVersion_;
}

// Fills the gap with the last record, so removal takes constant time but changes the order of
// bodies_. A body that was never registered, or is already removed, has index -1 and is ignored.
void Physics::removeBody(Rigidbody& body) {
  int index = body.slot_.index;
  if (index < 0) return;
  removedBodies_.push_back(&body);
  bodies_[index] = bodies_.back();
  bodies_[index].body->slot_.index = index;
  bodies_.pop_back();
  // Must come after the moved record's index is set: when the removed body is itself last, that
  // line writes its old index back into it.
  body.slot_.index = -1;
  ++bodyListVersion_;
}

// Ids count up from 1 and are not handed out again on removal, so a contact key from an earlier
// step cannot match a later collider. 0 stays free for the floor.
void Physics::addCollider(Collider& collider) {
  collider.slot_.index = static_cast<int>(colliders_.size());
  ColliderRecord& record = colliders_.emplace_back();
  record.collider = &collider;
  record.id = nextColliderId_++;
  reserveStepLists();
}

// The lists a step fills get their room when a collider joins, so a pile that
// wakes, topples or scatters later does not allocate in play. Boxes stacked
// flat have the bounds of many neighbours overlapping theirs, but few
// contacts: the floor and a box or two either side.
void Physics::reserveStepLists() {
  // With 100 colliders this asks for room for 1600 pairs and 300 contacts in each list.
  constexpr std::size_t kPairsPerCollider = 16;
  constexpr std::size_t kContactsPerCollider = 3;
  const std::size_t n = colliders_.size();
  reserveAtLeast(proxies_, n);
  reserveAtLeast(proxyBounds_, n);
  reserveAtLeast(proxyWanted_, n);
  broadphase_.reserve(n);
  reserveAtLeast(pairs_, n * kPairsPerCollider);
  for (auto* list : {&contacts_, &nextContacts_}) reserveAtLeast(*list, n * kContactsPerCollider);
  for (auto* index : {&contactIndex_, &nextContactIndex_}) reserveAtLeast(*index, n * kContactsPerCollider);
  triggers_.reserve(n);
}

void Physics::removeCollider(Collider& collider) {
  int index = collider.slot_.index;
  if (index < 0) return;
  // The id has to be read before the last record overwrites this one.
  removedColliders_.push_back(static_cast<std::uint32_t>(colliders_[index].id));
  colliders_[index] = colliders_.back();
  colliders_[index].collider->slot_.index = index;
  colliders_.pop_back();
  collider.slot_.index = -1;
  triggers_.removeCollider(collider);
}

// Looks the body up only when the body list or the object's direct parent has changed. A new
// record holds version 0 while the list starts at 1, so its first call does the lookup.
Rigidbody* Physics::resolveBody(ColliderRecord& record) {
  const Object& object = record.collider->object();
  if (record.resolvedVersion != bodyListVersion_ || record.resolvedParent != object.parent()) {
    record.body = record.collider->attachedRigidbody();
    record.resolvedVersion = bodyListVersion_;
    record.resolvedParent = object.parent();
  }
  return record.body;
}

void Physics::settleRemovals() {
  if (removedBodies_.empty() && removedColliders_.empty()) return;
  std::sort(removedBodies_.begin(), removedBodies_.end());
  std::sort(removedColliders_.begin(), removedColliders_.end());
  auto bodyGone = [&](const Rigidbody* rb) {
    return rb && std::binary_search(removedBodies_.begin(), removedBodies_.end(), rb);
  };
  auto colliderGone = [&](std::uint64_t id) {
    return std::binary_search(removedColliders_.begin(), removedColliders_.end(),
                              static_cast<std::uint32_t>(id));
  };
  // A key holds one collider id in its upper 32 bits and the other in its lower 32. Removed bodies
  // are nulled before the wake calls, so only the surviving side is touched.
  for (Manifold& m : contacts_) {
    const bool goneA = bodyGone(m.rigidA), goneB = bodyGone(m.rigidB);
    if (goneA) m.rigidA = nullptr;
    if (goneB) m.rigidB = nullptr;
    // Bodies resting on a removed body or collider must not hang in the air.
    if (goneA || goneB || colliderGone(m.key >> 32) || colliderGone(m.key & 0xffffffffu)) {
      if (m.rigidA) m.rigidA->wakeUp();
      if (m.rigidB) m.rigidB->wakeUp();
    }
  }
  removedBodies_.clear();
  removedColliders_.clear();
}

// Removals are settled first, because last step's contacts may still point at removed bodies.
// findContacts swaps the new manifolds into contacts_, which the solver then works on, and
// triggers are dispatched once poses are written.
void Physics::onFixedStep(World&, float dt) {
  settleRemovals();
  sinceStep_ -= dt;
  wakeAllOnWorldChange();
  readBodies();
  readColliders();
  computeMassProperties();
  applyForces(dt);
  findContacts(dt);
  solveContacts(contacts_, solverBodies_, SolverSettings{velocityIterations, positionIterations, dt});
  integrate(dt);
  updateSleep(dt);
  writeBodies();
  triggers_.dispatch();
}

// Sleeping bodies would otherwise ignore new gravity or a floor that moved, appeared or went away.
void Physics::wakeAllOnWorldChange() {
  if (gravity == lastGravity_ && floorY == lastFloorY_) return;
  lastGravity_ = gravity;
  lastFloorY_ = floorY;
  for (BodyRecord& r : bodies_) r.body->wakeUp();
}

void Physics::onAfterUpdate(World& world, float dt) {
  float step = world.time().fixedDeltaTime;
  // Steps subtract their length and frames add theirs, so the remainder carries over. From 0.015,
  // a 0.02 step leaves -0.005; a 0.01 frame then gives 0.005, and t is 0.25.
  sinceStep_ = clampf(sinceStep_ + dt, 0, step);
  float t = step > 0 ? sinceStep_ / step : 1;
  for (BodyRecord& r : bodies_) {
    if (!r.interpolating || !r.body->interpolate || !r.active) continue;
    writePose(r, lerp(r.previousPosition, r.position, t), slerp(r.previousRotation, r.rotation, t));
    // Cleared only after the write above, so a body that has stopped is left exactly at its final
    // pose.
    if (r.previousPosition == r.position && r.previousRotation == r.rotation) r.interpolating = false;
  }
}

std::size_t Physics::awakeBodyCount() const {
  std::size_t n = 0;
  for (const BodyRecord& r : bodies_)
    if (r.body->isActiveAndEnabled() && !r.body->isKinematic() && !r.body->isSleeping()) ++n;
  return n;
}

// Gathers the solid colliders' bounds in the body's own frame and returns their midpoint in world
// space, whatever each collider's volume. Local bounds from (-1, 0, 0) to (3, 2, 0) give a local
// centre of (1, 1, 0).
Vec3 Physics::centerOfMass(const Rigidbody& body) {
  BodyRecord frame;
  frame.position = body.object().position();
  frame.rotation = body.object().rotation();
  for (ColliderRecord& c : colliders_)
    if (resolveBody(c) == &body && !c.collider->isTrigger && c.collider->localBox())
      includeInBounds(frame, c.collider->worldBox());
  if (!frame.hasBounds) return frame.position;
  return frame.position + frame.rotation * ((frame.boundsMin + frame.boundsMax) * 0.5f);
}

// Compares squared distances, which order the same way without a root. Without a solid collider
// the result is the centre of mass, which is then the body's position.
Vec3 Physics::closestPoint(const Rigidbody& body, Vec3 position) {
  Vec3 best = centerOfMass(body);
  float bestDistance = FLT_MAX;
  for (ColliderRecord& c : colliders_) {
    if (resolveBody(c) != &body || c.collider->isTrigger || !c.collider->localBox()) continue;
    Vec3 p = c.collider->closestPoint(position);
    float d = (p - position).sqrLength();
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

}  // namespace eng
