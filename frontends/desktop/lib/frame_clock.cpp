/*
 * nextStep() marks the start of a frame and pace() measures from that mark, so pace() does nothing
 * before the first nextStep() or after reset().
 */
#include "frontends/desktop/lib/frame_clock.h"

#include <algorithm>
#include <thread>

namespace desktop {

float FrameClock::nextStep() {
  const Clock::time_point now = Clock::now();
  float step = 1.0f / 60.0f;
  if (started_) step = std::chrono::duration<float>(now - frameStart_).count();
  frameStart_ = now;
  started_ = true;
  return std::clamp(step, 1e-4f, kMaxStep);
}

void FrameClock::pace(int framesPerSecond) {
  if (framesPerSecond <= 0 || !started_) return;
  const auto period = std::chrono::duration<double>(1.0 / framesPerSecond);
  const auto elapsed = Clock::now() - frameStart_;
  // A little early, so a display's vertical sync still decides the beat.
  const auto rest = period - elapsed - std::chrono::milliseconds(1);
  // At 60 frames per second, with 6 ms used, this sleeps about 9.7 ms.
  if (rest > std::chrono::duration<double>::zero()) std::this_thread::sleep_for(rest);
}

}  // namespace desktop
