#include "services/clocks.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/world.h"

namespace services {

std::int64_t SystemClock::utcTicks() const {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // One microsecond is ten ticks.
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

std::int64_t SystemClock::localOffsetTicks() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  std::tm utc{};
  localtime_r(&t, &local);
  gmtime_r(&t, &utc);
  // Both times carry the same daylight flag, so mktime treats them alike and the difference is the
  // full offset.
  utc.tm_isdst = local.tm_isdst;
  return static_cast<std::int64_t>(std::difftime(std::mktime(&local), std::mktime(&utc))) *
         platform::kTicksPerSecond;
}

namespace {
std::int64_t onScale(std::int64_t ticks) {
  return std::clamp<std::int64_t>(ticks, 0, platform::kMaxUtcTicks);
}
}  // namespace

// Each part stays within the scale's length (the jumps as the distance from the start to a
// moment on the scale), so their sum cannot overflow before it is put back on the scale.
SimulatedClock::SimulatedClock(const eng::World& world, std::int64_t startUtcTicks,
                               std::int64_t localOffsetTicks)
    : world_(world), start_(onScale(startUtcTicks)), offset_(localOffsetTicks) {}

std::int64_t SimulatedClock::elapsedTicks() const {
  return static_cast<std::int64_t>(std::min<double>(world_.time().unscaledTime * platform::kTicksPerSecond,
                                                    static_cast<double>(platform::kMaxUtcTicks)));
}

std::int64_t SimulatedClock::utcTicks() const { return onScale(start_ + jumped_ + elapsedTicks()); }

void SimulatedClock::jump(std::int64_t seconds) {
  const std::int64_t most = platform::kMaxUtcTicks / platform::kTicksPerSecond;
  setNow(utcTicks() + std::clamp(seconds, -most, most) * platform::kTicksPerSecond);
}

void SimulatedClock::setNow(std::int64_t utcTicks) { jumped_ = onScale(utcTicks) - start_ - elapsedTicks(); }

}  // namespace services
