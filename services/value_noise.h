// Deterministic 1-D value noise: a hashed value in [-1, 1] at each whole t,
// eased between neighbours, so it is smooth and repeats for the same inputs.
#pragma once
#include <cstdint>

namespace services {

// channel picks an independent noise line (one per axis, per shake).
float valueNoise(float t, std::uint32_t channel);

}  // namespace services
