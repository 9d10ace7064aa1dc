// Nine-way placement of content inside a box, used by texts and grid layouts.
#pragma once
#include <cstdint>

namespace eng::ui {

enum class Alignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 at the left edge, 0.5 centred, 1 at the right edge.
constexpr float horizontalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 at the top edge, 0.5 centred, 1 at the bottom edge.
constexpr float fractionFromTop(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace eng::ui
