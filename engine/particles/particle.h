// One live particle. Positions and velocities are in the system's simulation
// space: world units, or the emitter's local frame for local simulation.
#pragma once
#include "engine/core/math.h"

namespace eng {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;     // current colour: startColor, times the colour over lifetime when that is on
  float size = 1;  // current size: startSize, times the size over lifetime when that is on
  float remainingLifetime = 0;
  float startLifetime = 0;
  Color startColor;
  float startSize = 1;
};

}  // namespace eng
