// The step tests advance their worlds by: one frame at 60 Hz.
#pragma once

namespace test {

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace test
