#include "frontends/web/core/frame_pacer.h"

#include <algorithm>

namespace web {

std::optional<float> FramePacer::next(double now, int framesPerSecond) {
  if (!started_) {
    started_ = true;
    lastCallback_ = lastFrame_ = now;
    budget_ = 0;
    return 1.0f / 60.0f;
  }
  if (framesPerSecond > 0) {
    const double period = 1.0 / framesPerSecond;
    budget_ += now - lastCallback_;
    lastCallback_ = now;
    if (budget_ < period - kSlack) return std::nullopt;
    // A slow display cannot be caught up with: the game runs once per callback then.
    budget_ = std::clamp(budget_ - period, -period, period);
  }
  const double step = now - lastFrame_;
  lastFrame_ = lastCallback_ = now;
  return static_cast<float>(std::clamp(step, kMinStep, kMaxStep));
}

}  // namespace web
