// Sequential-impulse contact solver. Velocities are solved with friction and
// restitution; overlaps are pushed apart with separate pseudo-velocities that
// move bodies without adding energy to them.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/box_contacts.h"
#include "engine/physics/mat3.h"

namespace eng {

class Rigidbody;

struct SolverBody {
  Vec3 velocity, angularVelocity;
  Vec3 pushVelocity, pushAngularVelocity;  // position correction only, dropped after the step
  Vec3 centerOfMass;
  Vec3 inverseMass;  // per world axis; zero for static, kinematic, sleeping and frozen axes
  Mat3 inverseInertia = Mat3::zero();
};

// One direction of a contact point (its normal or a tangent), set up once per step.
struct ContactAxis {
  Vec3 turnA, turnB;  // r x direction, for each body
  Vec3 spinA, spinB;  // inverse inertia times the above: spin per unit impulse
  float mass = 0;     // impulse per unit of relative speed
  float impulse = 0;  // accumulated over the step, and carried to the next
};

struct ContactPoint {
  Vec3 localA;  // in the first collider's box frame, to recognise the point next step
  Vec3 position;
  float separation = 0;
  ContactAxis normal;
  ContactAxis tangent[2];
  float velocityTarget = 0;  // normal speed the solve aims for: bounce, or closing a gap
  float pushTarget = 0;
  float pushImpulse = 0;
};

struct Manifold {
  static constexpr int kMaxPoints = ContactGeometry::kMaxPoints;
  std::uint64_t key = 0;        // the two collider ids; the floor is id 0
  int bodyA = 0, bodyB = 0;     // solver bodies; 0 is the static world
  Rigidbody* rigidA = nullptr;  // woken when the contact ends
  Rigidbody* rigidB = nullptr;
  Vec3 normal;  // from A towards B
  Vec3 tangent[2];
  float friction = 0;
  float bounciness = 0;
  int count = 0;
  bool solved = true;  // false while kept for a sleeping pair
  ContactPoint points[kMaxPoints];
};

struct SolverSettings {
  int velocityIterations = 10;
  int positionIterations = 4;
  float dt = 0.02f;
};

void solveContacts(std::vector<Manifold>& manifolds, std::vector<SolverBody>& bodies,
                   const SolverSettings& s);

}  // namespace eng
