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

float effectiveMass(const SolverBody& a, const SolverBody& b, Vec3 rA, Vec3 rB, Vec3 dir) {
  Vec3 sq = scaleBy(dir, dir);
  float k = dot(sq, a.inverseMass + b.inverseMass);
  Vec3 ra = cross(rA, dir), rb = cross(rB, dir);
  k += dot(ra, a.inverseInertia * ra) + dot(rb, b.inverseInertia * rb);
  return k > 1e-9f ? 1.0f / k : 0.0f;
}

Vec3 relativeVelocity(const SolverBody& a, const SolverBody& b, const ContactPoint& p) {
  return b.velocity + cross(b.angularVelocity, p.rB) - a.velocity - cross(a.angularVelocity, p.rA);
}

Vec3 relativePushVelocity(const SolverBody& a, const SolverBody& b, const ContactPoint& p) {
  return b.pushVelocity + cross(b.pushAngularVelocity, p.rB) - a.pushVelocity -
         cross(a.pushAngularVelocity, p.rA);
}

void applyImpulse(SolverBody& a, SolverBody& b, const ContactPoint& p, Vec3 impulse) {
  a.velocity -= scaleBy(a.inverseMass, impulse);
  a.angularVelocity -= a.inverseInertia * cross(p.rA, impulse);
  b.velocity += scaleBy(b.inverseMass, impulse);
  b.angularVelocity += b.inverseInertia * cross(p.rB, impulse);
}

void applyPush(SolverBody& a, SolverBody& b, const ContactPoint& p, Vec3 impulse) {
  a.pushVelocity -= scaleBy(a.inverseMass, impulse);
  a.pushAngularVelocity -= a.inverseInertia * cross(p.rA, impulse);
  b.pushVelocity += scaleBy(b.inverseMass, impulse);
  b.pushAngularVelocity += b.inverseInertia * cross(p.rB, impulse);
}

void prepare(Manifold& m, std::vector<SolverBody>& bodies, float dt) {
  SolverBody& a = bodies[m.bodyA];
  SolverBody& b = bodies[m.bodyB];
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    p.rA = p.position - a.centerOfMass;
    p.rB = p.position - b.centerOfMass;
    p.normalMass = effectiveMass(a, b, p.rA, p.rB, m.normal);
    for (int t = 0; t < 2; ++t) p.tangentMass[t] = effectiveMass(a, b, p.rA, p.rB, m.tangent[t]);
    // A gap may close during the step; an impact fast enough bounces.
    float approach = dot(relativeVelocity(a, b, p), m.normal);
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
    applyImpulse(
        a, b, p,
        m.normal * p.normalImpulse + m.tangent[0] * p.tangentImpulse[0] + m.tangent[1] * p.tangentImpulse[1]);
  }
}

void solveVelocity(Manifold& m, std::vector<SolverBody>& bodies) {
  SolverBody& a = bodies[m.bodyA];
  SolverBody& b = bodies[m.bodyB];
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    float limit = m.friction * p.normalImpulse;
    for (int t = 0; t < 2; ++t) {
      float speed = dot(relativeVelocity(a, b, p), m.tangent[t]);
      float total = clampf(p.tangentImpulse[t] - speed * p.tangentMass[t], -limit, limit);
      float delta = total - p.tangentImpulse[t];
      p.tangentImpulse[t] = total;
      applyImpulse(a, b, p, m.tangent[t] * delta);
    }
  }
  // Normals last, so overlap prevention has the final word.
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    float speed = dot(relativeVelocity(a, b, p), m.normal);
    float total = std::max(0.0f, p.normalImpulse - (speed - p.velocityTarget) * p.normalMass);
    float delta = total - p.normalImpulse;
    p.normalImpulse = total;
    applyImpulse(a, b, p, m.normal * delta);
  }
}

void solvePush(Manifold& m, std::vector<SolverBody>& bodies) {
  SolverBody& a = bodies[m.bodyA];
  SolverBody& b = bodies[m.bodyB];
  for (int i = 0; i < m.count; ++i) {
    ContactPoint& p = m.points[i];
    if (p.pushTarget <= 0 && p.pushImpulse <= 0) continue;
    float speed = dot(relativePushVelocity(a, b, p), m.normal);
    float total = std::max(0.0f, p.pushImpulse - (speed - p.pushTarget) * p.normalMass);
    float delta = total - p.pushImpulse;
    p.pushImpulse = total;
    applyPush(a, b, p, m.normal * delta);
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
