/*
 * Draws one random start position and direction per call in the emitter's own frame;
 * ParticleSystem::spawn then carries both into its simulation space.
 */
#include "engine/particles/emitter_shape.h"

#include <cmath>

namespace eng {

EmitterShape::Sample EmitterShape::sample(Random& random) const {
  const Vec3 forward{0, 0, 1};
  switch (type) {
    case ShapeType::Point:
      return {Vec3::zero(), forward};
    case ShapeType::Sphere: {
      Vec3 p = fromSurface ? random.onUnitSphere() : random.insideUnitSphere();
      // A point almost at the centre gives no usable direction, so a random one is drawn.
      Vec3 dir = p.sqrLength() > 1e-12f ? p.normalized() : random.onUnitSphere();
      return {p * radius, dir};
    }
    case ShapeType::Cone: {
      // The spread grows with the distance from the axis, as on a cone's surface.
      Vec2 d = random.insideUnitCircle();
      // The clamp keeps tan finite; at 45 degrees, d = (1, 0) leans to (1, 0, 1) before
      // normalizing.
      float spread = std::tan(clampf(angle, 0, 89.9f) * kDeg2Rad);
      Vec3 dir = Vec3{d.x * spread, d.y * spread, 1}.normalized();
      return {Vec3{d.x, d.y, 0} * radius, dir};
    }
    case ShapeType::Box: {
      Vec3 p{random.range(-0.5f, 0.5f) * boxSize.x, random.range(-0.5f, 0.5f) * boxSize.y,
             random.range(-0.5f, 0.5f) * boxSize.z};
      return {p, forward};
    }
  }
  return {Vec3::zero(), forward};
}

}  // namespace eng
