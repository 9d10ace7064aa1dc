// Frame timing of the window loop: the game steps by the measured frame time,
// clamped so that a stall (a slow frame, a dragged window) moves the game by
// at most 1/20 s and no blade's window is skipped; and when the swap does not
// wait for the display, the loop sleeps to the target rate itself.
#pragma once
#include <chrono>

namespace desktop {

class FrameClock {
 public:
  static constexpr float kMaxStep = 1.0f / 20.0f;

  // Seconds since the previous call, clamped to (0, kMaxStep]; 1/60 the first time.
  float nextStep();
  // Sleeps out the rest of the frame when it took less than 1/fps.
  void pace(int framesPerSecond);
  // Forgets the last frame (after a pause), so the next step is not the pause's length.
  void reset() { started_ = false; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point frameStart_;
  bool started_ = false;
};

}  // namespace desktop
