/*
 * Draws every distribution from one two-word state through nextU32(), so both the order and the
 * number of calls decide what comes later. The sphere and circle methods redraw until a point
 * fits, so they use a varying number of draws.
 */
#include "engine/core/random.h"

#include <cmath>

namespace eng {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::setSeed(std::uint64_t seed) {
  state_[0] = splitMix(seed);
  state_[1] = splitMix(seed);
  // Two zero words would stay zero through the xors, shifts and rotations of nextU32(), giving 0
  // for ever.
  if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

// xoroshiro128+ upper bits.
std::uint32_t Random::nextU32() {
  std::uint64_t s0 = state_[0], s1 = state_[1];
  std::uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = rotl(s1, 37);
  return static_cast<std::uint32_t>(result >> 32);
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widening to 64 bits first keeps a span over the full int range from overflowing. For range(0,
  // 10) span is 10 and limit is 4294967290, so the top six draws are redrawn instead of favouring
  // 0 to 5.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection sampling keeps every value equally likely.
  std::uint64_t limit = (0x100000000ull / span) * span;
  std::uint64_t r;
  do {
    r = nextU32();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

Vec3 Random::insideUnitSphere() {
  for (;;) {
    Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.sqrLength() <= 1.0f) return p;
  }
}

Vec3 Random::onUnitSphere() {
  for (;;) {
    Vec3 p = insideUnitSphere();
    float l = p.length();
    // Points very near the centre are redrawn, because a zero length has no direction to scale up.
    if (l > 1e-4f) return p / l;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

Quat Random::rotation() {
  // Shoemake's uniform quaternion.
  float u1 = value(), u2 = value() * 2 * kPi, u3 = value() * 2 * kPi;
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return Quat{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.normalized();
}

}  // namespace eng
