#include "services/value_noise.h"

#include <cmath>

namespace services {

namespace {
// The noise is the same on every run and platform: a fixed seed, integer hashing only.
constexpr std::uint32_t kSeed = 0x5EED7A1Bu;

float lattice(std::int32_t i, std::uint32_t channel) {
  std::uint32_t x = static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ (channel + kSeed) * 0x85EBCA77u;
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  // 24 bits mapped onto [-1, 1], both ends included.
  return static_cast<float>(x & 0xFFFFFFu) / 8388607.5f - 1.0f;
}
}  // namespace

float valueNoise(float t, std::uint32_t channel) {
  float whole = std::floor(t);
  float u = t - whole;
  u = u * u * (3 - 2 * u);
  auto i = static_cast<std::int32_t>(whole);
  float a = lattice(i, channel);
  float b = lattice(i + 1, channel);
  return a + (b - a) * u;
}

}  // namespace services
