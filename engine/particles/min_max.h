// Start values of particles: a constant, or a random value between two.
#pragma once
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace eng {

struct MinMaxFloat {
  float min = 0, max = 0;
  constexpr MinMaxFloat() = default;
  constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
  constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
  // Equal bounds return without a draw, so a constant does not advance the shared random sequence.
  float sample(Random& random) const { return min == max ? min : random.range(min, max); }
};

struct MinMaxColor {
  Color min, max;
  constexpr MinMaxColor() = default;
  constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
  constexpr MinMaxColor(Color a, Color b) : min(a), max(b) {}
  // One draw blends all channels together: 0.25 gives the colour a quarter of the way from min to
  // max, never a separate mix per channel.
  Color sample(Random& random) const { return min == max ? min : lerp(min, max, random.value()); }
};

}  // namespace eng
