// The engine clock. Everything timed in the game reads this, never the wall clock.
#pragma once
#include <cstdint>

namespace eng {

struct Time {
  float deltaTime = 0;          // scaled frame time
  float unscaledDeltaTime = 0;  // frame time before timeScale
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  std::uint64_t frameCount = 0;  // frames begun so far; the first frame is 1
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  int targetFrameRate = -1;  // -1: the front end's default
  bool inFixedStep = false;
};

}  // namespace eng
