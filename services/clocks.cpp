/*
 * Both clocks count in ticks of 100 nanoseconds; the simulated one derives its time on each read.
 */
#include "services/clocks.h"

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

std::int64_t SimulatedClock::utcTicks() const {
  return start_ + jumped_ + static_cast<std::int64_t>(world_.time().unscaledTime * platform::kTicksPerSecond);
}

// Only the jump changes, so time keeps running from the new moment.
void SimulatedClock::setNow(std::int64_t utcTicks) { jumped_ += utcTicks - this->utcTicks(); }

}  // namespace services
