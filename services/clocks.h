// Wall clocks: the system's, and a simulated one that starts at a set moment
// and moves with the engine clock plus explicit jumps (tests, headless runs).
// The simulated one stays on the tick scale (years 1 to 9999) whatever it is told.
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
  SimulatedClock(const eng::World& world, std::int64_t startUtcTicks, std::int64_t localOffsetTicks = 0);
  std::int64_t utcTicks() const override;
  std::int64_t localOffsetTicks() const override { return offset_; }
  // Moves the clock by whole seconds (negative sets it back), from the moment it shows.
  void jump(std::int64_t seconds);
  void setNow(std::int64_t utcTicks);

 private:
  std::int64_t elapsedTicks() const;
  const eng::World& world_;
  std::int64_t start_;
  std::int64_t offset_;
  std::int64_t jumped_ = 0;
};

// Ticks of 1970-01-01 00:00 UTC.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

}  // namespace services
