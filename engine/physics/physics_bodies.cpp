// The body side of a step: poses in, mass and forces, integration, sleeping, poses out.
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace eng {
namespace {

constexpr Freeze kFreezePosition[3] = {Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ};
constexpr Freeze kFreezeRotation[3] = {Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ};

void clearFrozen(Vec3& v, Freeze constraints, const Freeze (&axes)[3]) {
  for (int i = 0; i < 3; ++i)
    if (has(constraints, axes[i])) axisOf(v, i) = 0;
}

// Adds half of dt times (w, 0) * q to q, a first-order step. The world-axis velocity multiplies
// from the left. Turning at 2 rad/s about y for 0.02 s from identity gives h = 0.01 and y = 0.02,
// a turn of about 0.04 rad. Normalizing removes the length each such step adds.
Quat integrateRotation(Quat q, Vec3 w, float dt) {
  Quat spin = Quat{w.x, w.y, w.z, 0} * q;
  float h = 0.5f * dt;
  return Quat{q.x + spin.x * h, q.y + spin.y * h, q.z + spin.z * h, q.w + spin.w * h}.normalized();
}

}  // namespace

void Physics::writePose(BodyRecord& record, Vec3 position, Quat rotation) {
  Object& o = record.body->object();
  o.setPosition(position);
  o.setRotation(rotation);
  // The local pose is read back, not computed, because going through parent transforms may round
  // it, and readBodies compares it exactly to notice moves made by code.
  record.writtenLocalPosition = o.localPosition();
  record.writtenLocalRotation = o.localRotation();
  record.written = true;
}

void Physics::readBodies() {
  // Slot 0 stands for anything without a body, so body i uses slot i + 1 here and in the
  // manifolds.
  solverBodies_.assign(bodies_.size() + 1, SolverBody{});
  for (BodyRecord& r : bodies_) {
    Rigidbody& rb = *r.body;
    r.active = rb.isActiveAndEnabled();
    // Saved before the flag is cleared: readColliders needs it to tell a box moved by the last
    // step from one changed while the body slept.
    r.wasSimulated = r.simulated;
    r.simulated = false;
    r.hasBounds = false;
    if (!r.active) continue;
    Object& o = rb.object();
    // Untouched since the last write: the step's own pose is exact (and not the blended one).
    bool untouched = r.written && !rb.kinematic_ && o.localPosition() == r.writtenLocalPosition &&
                     o.localRotation() == r.writtenLocalRotation;
    if (!untouched) {
      // Kinematic bodies also get here on each step, but they take their pose from the transform
      // without being woken.
      if (r.written && !rb.kinematic_) rb.wakeUp();  // moved by code
      r.position = o.position();
      r.rotation = o.rotation();
      r.written = false;
    }
    r.previousPosition = r.position;
    r.previousRotation = r.rotation;
  }
}

// Grows the body-frame bounds that computeMassProperties turns into centre and size. Each box axis
// adds its absolute components times its half size, so a square with half sizes 1 and 1, turned 45
// degrees from the body, reaches 1.41 along both body axes.
void Physics::includeInBounds(BodyRecord& r, const Obb& box) const {
  Quat toBody = r.rotation.inverse();
  Vec3 center = toBody * (box.center - r.position);
  Vec3 extent;
  for (int k = 0; k < 3; ++k) {
    Vec3 axis = toBody * box.axis[k];
    float h = axisOf(box.half, k);
    extent += Vec3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)} * h;
  }
  Vec3 lo = center - extent, hi = center + extent;
  if (!r.hasBounds) {
    r.boundsMin = lo;
    r.boundsMax = hi;
    r.hasBounds = true;
    return;
  }
  r.boundsMin = {std::min(r.boundsMin.x, lo.x), std::min(r.boundsMin.y, lo.y), std::min(r.boundsMin.z, lo.z)};
  r.boundsMax = {std::max(r.boundsMax.x, hi.x), std::max(r.boundsMax.y, hi.y), std::max(r.boundsMax.z, hi.z)};
}

// Must run after readBodies, whose poses and active flags it uses, and before
// computeMassProperties, which needs the bounds gathered here.
void Physics::readColliders() {
  proxies_.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    ColliderRecord& rec = colliders_[i];
    Collider& col = *rec.collider;
    std::optional<LocalBox> shape = col.localBox();
    if (!col.isActiveAndEnabled() || !shape) {
      rec.hasLastBox = false;  // coming back counts as moved
      continue;
    }
    Rigidbody* rb = resolveBody(rec);
    // A collider whose body is inactive gets index -1 and acts as fixed geometry placed by its own
    // transform.
    int bodyIndex = rb && bodies_[rb->slot_.index].active ? rb->slot_.index : -1;
    Object& o = col.object();
    Obb box;
    if (bodyIndex < 0) {
      box = Obb::fromPose(o.position(), o.rotation(), o.lossyScale(), shape->center, shape->halfSize);
    } else {
      const BodyRecord& r = bodies_[bodyIndex];
      Vec3 position = r.position;
      Quat rotation = r.rotation;
      if (&o != &rb->object()) {
        // A collider below the body keeps its place relative to the body's object.
        Object& bo = rb->object();
        Quat toBody = bo.rotation().inverse();
        // The offset comes from the transforms, but is applied to the step's pose, which can
        // differ from a blended transform. With no rotation, a body shown at x = 1.9 but simulated
        // at 2.0 puts a collider shown at 2.4 at 2.5.
        position = r.position + r.rotation * (toBody * (o.position() - bo.position()));
        rotation = r.rotation * (toBody * o.rotation());
      }
      box = Obb::fromPose(position, rotation, o.lossyScale(), shape->center, shape->halfSize);
    }
    bool moved = !rec.hasLastBox || !(rec.lastBox == box);
    rec.lastBox = box;
    rec.hasLastBox = true;
    // Triggers stay out of the bounds, so they shift neither the centre of mass nor the inertia.
    if (bodyIndex >= 0 && !col.isTrigger) includeInBounds(bodies_[bodyIndex], box);
    // Reshaped while asleep (not merely moved by the last step).
    if (bodyIndex >= 0 && moved && rb->sleeping_ && !bodies_[bodyIndex].wasSimulated) rb->wakeUp();
    Proxy& p = proxies_.emplace_back();
    p.collider = static_cast<int>(i);
    p.body = bodyIndex;
    p.id = rec.id;
    p.box = box;
    p.trigger = col.isTrigger;
    p.moved = moved;
  }
}

void Physics::computeMassProperties() {
  for (BodyRecord& r : bodies_)
    if (r.active && !r.body->kinematic_ && !r.body->sleeping_) computeMassProperties(r);
}

// With sides 1, 2, 3 and mass 12, the squares 1, 4, 9 give inertia 13, 10, 5. A body without solid
// colliders counts as a unit cube centred on its position.
void Physics::computeMassProperties(BodyRecord& r) {
  Rigidbody& rb = *r.body;
  Vec3 size = Vec3::one();
  r.localCenter = Vec3{};
  if (r.hasBounds) {
    r.localCenter = (r.boundsMin + r.boundsMax) * 0.5f;
    size = r.boundsMax - r.boundsMin;
  }
  // A solid box of the colliders' extent; thin shapes keep some inertia.
  float m = rb.effectiveMass();
  // Without the added term, a shape with no extent along two axes would have zero inertia about
  // the third and divide by zero below.
  Vec3 sq = scaleBy(size, size) + Vec3{1e-4f, 1e-4f, 1e-4f};
  Vec3 inertia = Vec3{sq.y + sq.z, sq.x + sq.z, sq.x + sq.y} * (m / 12.0f);
  Vec3 inverseInertia{1 / inertia.x, 1 / inertia.y, 1 / inertia.z};
  r.inverseMass = Vec3::one() * (1 / m);
  // Inverse mass is kept per axis so that a zero can make the body immovable along a frozen axis
  // alone.
  clearFrozen(r.inverseMass, rb.constraints, kFreezePosition);
  r.inverseInertia = Mat3::rotatedDiagonal(Mat3::rotation(r.rotation), inverseInertia);
  for (int i = 0; i < 3; ++i)
    if (has(rb.constraints, kFreezeRotation[i])) r.inverseInertia.clearAxis(i);
}

void Physics::applyForces(float dt) {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    BodyRecord& r = bodies_[i];
    Rigidbody& rb = *r.body;
    SolverBody& sb = solverBodies_[i + 1];
    // Set before the skip below, so kinematic and sleeping bodies have a centre in their solver
    // slot too.
    sb.centerOfMass = r.position + r.rotation * r.localCenter;
    if (!r.active || rb.kinematic_ || rb.sleeping_) continue;
    Vec3 v = rb.velocity_ + rb.pendingVelocity_;
    if (rb.useGravity) v += gravity * dt;
    Vec3 w = rb.angularVelocity_ + rb.pendingAngularVelocity_ + r.inverseInertia * rb.pendingAngularImpulse_;
    // Cleared once used, so each push acts in one step only.
    rb.pendingVelocity_ = rb.pendingAngularVelocity_ = rb.pendingAngularImpulse_ = Vec3{};
    // Dividing instead of subtracting keeps large drag from reversing the motion: drag 5 at dt
    // 0.02 scales by 1 / 1.1, about 0.91.
    v *= 1 / (1 + rb.drag * dt);
    w *= 1 / (1 + rb.angularDrag * dt);
    clearFrozen(v, rb.constraints, kFreezePosition);
    clearFrozen(w, rb.constraints, kFreezeRotation);
    float spin = w.length();
    // Scales the whole vector, so the turning axis is kept while the speed drops to the limit.
    if (spin > rb.maxAngularVelocity && spin > 0) w *= rb.maxAngularVelocity / spin;
    sb.velocity = v;
    sb.angularVelocity = w;
    sb.inverseMass = r.inverseMass;
    sb.inverseInertia = r.inverseInertia;
    r.simulated = true;
  }
}

// Brings a sleeper into a step whose applyForces has already passed it by. Its mass properties
// were skipped as well, so they are computed here; gravity and drag first act on it in the next
// step.
void Physics::wakeForStep(int bodyIndex) {
  BodyRecord& r = bodies_[bodyIndex];
  Rigidbody& rb = *r.body;
  if (!r.active || rb.kinematic_ || r.simulated) return;
  rb.wakeUp();
  computeMassProperties(r);
  SolverBody& sb = solverBodies_[bodyIndex + 1];
  sb.centerOfMass = r.position + r.rotation * r.localCenter;
  sb.inverseMass = r.inverseMass;
  sb.inverseInertia = r.inverseInertia;
  r.simulated = true;
}

void Physics::integrate(float dt) {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    BodyRecord& r = bodies_[i];
    if (!r.simulated) continue;
    Rigidbody& rb = *r.body;
    const SolverBody& sb = solverBodies_[i + 1];
    rb.velocity_ = sb.velocity;
    rb.angularVelocity_ = sb.angularVelocity;
    clearFrozen(rb.velocity_, rb.constraints, kFreezePosition);
    clearFrozen(rb.angularVelocity_, rb.constraints, kFreezeRotation);
    // The push velocities move the pose but are not stored in the body, so they add no speed to
    // later steps.
    Vec3 center = sb.centerOfMass + (rb.velocity_ + sb.pushVelocity) * dt;
    r.rotation = integrateRotation(r.rotation, rb.angularVelocity_ + sb.pushAngularVelocity, dt);
    // Uses the new rotation, so the body turns about its centre of mass and not about its object's
    // origin.
    r.position = center - r.rotation * r.localCenter;
  }
}

// Finds the island's representative and shortens the path as it goes: on the chain 3, 2, 1, 0 a
// lookup from 3 links 3 straight to 1.
int Physics::islandRoot(int i) {
  while (islandParent_[i] != i) {
    islandParent_[i] = islandParent_[islandParent_[i]];
    i = islandParent_[i];
  }
  return i;
}

// Uses the velocities stored by integrate. Contacts join bodies into islands, and each island
// takes the shortest timer among its bodies.
void Physics::updateSleep(float dt) {
  islandParent_.resize(bodies_.size());
  islandSleepTime_.assign(bodies_.size(), 1e30f);
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    islandParent_[i] = static_cast<int>(i);
    BodyRecord& r = bodies_[i];
    if (!r.simulated) continue;
    Rigidbody& rb = *r.body;
    bool slow = rb.velocity_.sqrLength() < sleepSpeed * sleepSpeed &&
                rb.angularVelocity_.sqrLength() < sleepAngularSpeed * sleepAngularSpeed;
    rb.sleepTimer_ = slow ? rb.sleepTimer_ + dt : 0;
  }
  // Touching bodies sleep together, or not at all.
  for (const Manifold& m : contacts_) {
    // Contacts with the floor or bodiless colliders join nothing; otherwise all piles on one floor
    // would form a single island.
    if (!m.solved || m.bodyA == 0 || m.bodyB == 0) continue;
    int a = m.bodyA - 1, b = m.bodyB - 1;
    if (!bodies_[a].simulated || !bodies_[b].simulated) continue;
    islandParent_[islandRoot(a)] = islandRoot(b);
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    if (!bodies_[i].simulated) continue;
    float& t = islandSleepTime_[islandRoot(static_cast<int>(i))];
    // With timers of 0.8 and 0.1 the island has 0.1, so one restless body keeps its neighbours
    // awake.
    t = std::min(t, bodies_[i].body->sleepTimer_);
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    if (!bodies_[i].simulated) continue;
    if (islandSleepTime_[islandRoot(static_cast<int>(i))] >= timeToSleep) bodies_[i].body->sleep();
  }
}

// Bodies that were not simulated are left alone, so code keeps control of kinematic transforms.
void Physics::writeBodies() {
  for (BodyRecord& r : bodies_) {
    if (!r.simulated) continue;
    writePose(r, r.position, r.rotation);
    r.interpolating = true;
  }
}

}  // namespace eng
