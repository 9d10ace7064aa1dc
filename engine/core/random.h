// The engine's seedable random generator with its own distributions, so a
// seed gives the same sequence natively and on the web.
#pragma once
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed);

  std::uint32_t nextU32();
  // Uniform in [0, 1], both ends included.
  float value();
  // Integer range: min included, max excluded; returns min when max <= min.
  int range(int min, int maxExclusive);
  // Float range: both ends included.
  float range(float min, float max);
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();
  Vec2 insideUnitCircle();
  // A uniformly random rotation.
  Quat rotation();
  // An angle in degrees in [0, 360].
  float angle() { return range(0.0f, 360.0f); }

 private:
  std::uint64_t state_[2];
};

}  // namespace eng
