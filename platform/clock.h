// The wall clock: "now" in UTC and the local offset, as 100-ns ticks since
// 0001-01-01 00:00. Game logic that measures real days or ad pacing reads this.
#pragma once
#include <cstdint>

namespace platform {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 9999-12-31 23:59:59.9999999, the last moment the scale holds.
inline constexpr std::int64_t kMaxUtcTicks = 3'155'378'975'999'999'999LL;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t utcTicks() const = 0;
  // Local time minus UTC.
  virtual std::int64_t localOffsetTicks() const = 0;
  std::int64_t localTicks() const { return utcTicks() + localOffsetTicks(); }
};

}  // namespace platform
