// Wall clocks: the system's, and a simulated one that starts at a set moment
// and moves with the engine clock plus explicit jumps (tests, headless runs).
#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace eng {
class World;
}

namespace services {

class SystemClock : public platform::Clock {
 public:
  std::int64_t utcTicks() const override;
  std::int64_t localOffsetTicks() const override;
};

class SimulatedClock : public platform::Clock {
 public:
  SimulatedClock(const eng::World& world, std::int64_t startUtcTicks, std::int64_t localOffsetTicks = 0)
      : world_(world), start_(startUtcTicks), offset_(localOffsetTicks) {}
  std::int64_t utcTicks() const override;
  std::int64_t localOffsetTicks() const override { return offset_; }
  // Moves the clock by whole seconds (negative sets it back).
  void jump(std::int64_t seconds) { jumped_ += seconds * platform::kTicksPerSecond; }
  void setNow(std::int64_t utcTicks);

 private:
  const eng::World& world_;
  std::int64_t start_;
  std::int64_t offset_;
  std::int64_t jumped_ = 0;
};

// Ticks of 1970-01-01 00:00 UTC.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

}  // namespace services
