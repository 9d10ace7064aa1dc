#include "engine/physics/contact_solver.h"

#include <algorithm>

namespace eng {
namespace {

// Overlap left alone so resting contacts stay touching instead of flickering.
constexpr float kAllowedOverlap = 0.005f;
// Share of the remaining overlap removed per step.
constexpr float kPushFactor = 0.2f;
// Impacts slower than this do not bounce.
constexpr float kBounceSpeed = 1.0f;

void setUp(ContactAxis& axis, const SolverBody& a, const SolverBody& b, Vec3 rA, Vec3 rB, Vec3 dir) {
  axis.turnA = cross(rA, dir);
  axis.turnB = cross(rB, dir);
  axis.spinA = a.inverseInertia * axis.turnA;
  axis.spinB = b.inverseInertia * axis.turnB;
  float k = dot(scaleBy(dir, dir), a.inverseMass + b.inverseMass) + dot(axis.turnA, axis.spinA) +
            dot(axis.turnB, axis.spinB);
  axis.mass = k > 1e-9f ? 1.0f / k : 0.0f;
}

// Relative speed of the two bodies at the point along the axis' direction.
float speedAlong(const ContactAxis& axis, Vec3 dir, Vec3 vA, Vec3 wA, Vec3 vB, Vec3 wB) {
  return dot(vB - vA, dir) + dot(wB, axis.turnB) - dot(wA, axis.turnA);
}

void push(const ContactAxis& axis, Vec3 dir, float impulse, SolverBody& a, SolverBody& b, Vec3 SolverBody::*v,
          Vec3 SolverBody::*w) {
  a.*v -= scaleBy(a.inverseMass, dir) * impulse;
  a.*w -= axis.spinA * impulse;
  b.*v += scaleBy(b.inverseMass, dir) * impulse;
  b.*w += axis.spinB * impulse;
}

void applyImpulse(const ContactAxis& axis, Vec3 dir, float impulse, SolverBody& a, SolverBody& b) {
  push(axis, dir, impulse, a, b, &SolverBody::velocity, &SolverBody::angularVelocity);
}

// Accumulates an impulse within [lo, hi] that drives the speed along the axis to target.
void solveAxis(ContactAxis& axis, Vec3 dir, float target, float lo, float hi, SolverBody& a, SolverBody& b) {
  float speed = speedAlong(axis, dir, a.velocity, a.angularVelocity, b.velocity, b.angularVelocity);
  float total = clampf(axis.impulse - (speed - target) * axis.mass, lo, hi);
  float delta = total - axis.impulse;
  axis.impulse = total;
  applyImpulse(axis, dir, delta, a, b);
}

void prepare(Manifold& m, std::vector<SolverBody>& bodies, float dt) {
  SolverBody& a = bodies[m.bodyA];
  SolverBody& b = bodies[m.bodyB];
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    Vec3 rA = p.position - a.centerOfMass, rB = p.position - b.centerOfMass;
    setUp(p.normal, a, b, rA, rB, m.normal);
    for (int t = 0; t < 2; ++t) setUp(p.tangent[t], a, b, rA, rB, m.tangent[t]);
    // A gap may close during the step; an impact fast enough bounces.
    float approach =
        speedAlong(p.normal, m.normal, a.velocity, a.angularVelocity, b.velocity, b.angularVelocity);
    p.velocityTarget = p.separation > 0 ? -p.separation / dt : 0;
    if (m.bounciness > 0 && approach < -kBounceSpeed && approach * dt < -p.separation)
      p.velocityTarget = std::max(p.velocityTarget, -m.bounciness * approach);
    p.pushTarget = std::max(0.0f, -p.separation - kAllowedOverlap) * kPushFactor / dt;
    p.pushImpulse = 0;
  }
}

// Starts from last step's impulses, so resting contacts converge across steps.
void warmStart(Manifold& m, std::vector<SolverBody>& bodies) {
  SolverBody& a = bodies[m.bodyA];
  SolverBody& b = bodies[m.bodyB];
  for (int i = 0; i < m.count; ++i) {
    const ContactPoint& p = m.points[i];
    applyImpulse(p.normal, m.normal, p.normal.impulse, a, b);
    for (int t = 0; t < 2; ++t) applyImpulse(p.tangent[t], m.tangent[t], p.tangent[t].impulse, a, b);
  }
}

void solveVelocity(Manifold& m, std::vector<SolverBody>& bodies) {
  SolverBody& a = bodies[m.bodyA];
  SolverBody& b = bodies[m.bodyB];
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    float limit = m.friction * p.normal.impulse;
    for (int t = 0; t < 2; ++t) solveAxis(p.tangent[t], m.tangent[t], 0, -limit, limit, a, b);
  }
  // Normals last, so overlap prevention has the final word.
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    solveAxis(p.normal, m.normal, p.velocityTarget, 0, 1e30f, a, b);
  }
}

void solvePush(Manifold& m, std::vector<SolverBody>& bodies) {
  SolverBody& a = bodies[m.bodyA];
  SolverBody& b = bodies[m.bodyB];
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    if (p.pushTarget <= 0 && p.pushImpulse <= 0) continue;
    float speed = speedAlong(p.normal, m.normal, a.pushVelocity, a.pushAngularVelocity, b.pushVelocity,
                             b.pushAngularVelocity);
    float total = std::max(0.0f, p.pushImpulse - (speed - p.pushTarget) * p.normal.mass);
    float delta = total - p.pushImpulse;
    p.pushImpulse = total;
    push(p.normal, m.normal, delta, a, b, &SolverBody::pushVelocity, &SolverBody::pushAngularVelocity);
  }
}

}  // namespace

void solveContacts(std::vector<Manifold>& manifolds, std::vector<SolverBody>& bodies,
                   const SolverSettings& s) {
  for (Manifold& m : manifolds)
    if (m.solved) prepare(m, bodies, s.dt);
  for (Manifold& m : manifolds)
    if (m.solved) warmStart(m, bodies);
  // Sweeping up and down in turn carries loads through stacks in fewer iterations.
  const std::size_t n = manifolds.size();
  for (int it = 0; it < s.velocityIterations; ++it)
    for (std::size_t k = 0; k < n; ++k) {
      Manifold& m = manifolds[it % 2 ? n - 1 - k : k];
      if (m.solved) solveVelocity(m, bodies);
    }
  for (int it = 0; it < s.positionIterations; ++it)
    for (Manifold& m : manifolds)
      if (m.solved) solvePush(m, bodies);
}

}  // namespace eng
