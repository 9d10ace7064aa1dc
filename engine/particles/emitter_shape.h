// Where new particles start and which way they fly, in the emitter's frame.
#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace eng {

enum class ShapeType : std::uint8_t {
  Point,   // from the origin along +z
  Sphere,  // inside the sphere (or on it), outward
  Cone,    // from a disc of `radius` around the origin, spreading up to `angle` from +z
  Box,     // inside the box of `boxSize` centred on the origin, along +z
};

struct EmitterShape {
  ShapeType type = ShapeType::Cone;
  float radius = 1;
  float angle = 25;  // degrees, below 90
  Vec3 boxSize = Vec3::one();
  bool fromSurface = false;  // sphere only: start on the surface instead of inside

  struct Sample {
    Vec3 position;
    Vec3 direction;  // unit length
  };
  Sample sample(Random& random) const;
};

}  // namespace eng
