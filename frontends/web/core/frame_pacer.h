// The page's frame timing. The browser calls back once per display refresh
// (60, 90, 120 times a second or, in power saving, fewer); the game counts its
// blade timelines in frames at the rate it asks for, so callbacks are skipped
// to keep that rate on average: a 90 Hz display runs two game frames in every
// three callbacks, a 120 Hz one every other. Steps follow the measured time,
// clamped like the desktop's so a stall (a slow frame, a tab in the
// background) moves the game by at most 1/20 s.
#pragma once
#include <optional>

namespace web {

class FramePacer {
 public:
  static constexpr double kMaxStep = 1.0 / 20.0;
  static constexpr double kMinStep = 1e-4;
  // A callback this much before its turn still runs (display clocks jitter).
  static constexpr double kSlack = 0.004;

  // The step for a callback at nowSeconds, or nothing when the game is ahead of
  // framesPerSecond (<= 0: every callback runs). The first frame after start or
  // reset steps 1/60 s.
  std::optional<float> next(double nowSeconds, int framesPerSecond);
  // After a pause: the next frame steps 1/60 s instead of the pause's length.
  void reset() { started_ = false; }

 private:
  double lastCallback_ = 0;
  double lastFrame_ = 0;
  double budget_ = 0;  // seconds the game is behind its rate (negative: ahead)
  bool started_ = false;
};

}  // namespace web
