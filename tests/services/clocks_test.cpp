// The simulated wall clock stays on the tick scale (years 1 to 9999) whatever start or jumps it is
// given: no overflow, however far or often it is moved.
#include "services/clocks.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"

namespace {

TEST(SimulatedClock, StartsAndJumpsPastEitherEndStayOnTheScale) {
  eng::World world({.seed = 1});
  constexpr std::int64_t kMax = platform::kMaxUtcTicks;
  constexpr std::int64_t kHundredYears = 100LL * 366 * 86400;
  services::SimulatedClock top(world, kMax);
  world.tick(1.0f);
  EXPECT_EQ(top.utcTicks(), kMax) << "time going on at the last moment stays there";
  for (int i = 0; i < 1000; ++i) top.jump(kHundredYears);
  EXPECT_EQ(top.utcTicks(), kMax);
  top.jump(-kHundredYears);
  EXPECT_EQ(top.utcTicks(), kMax - kHundredYears * platform::kTicksPerSecond)
      << "a jump back counts from the moment shown, not from a moment past the end";
  for (int i = 0; i < 1000; ++i) top.jump(-kHundredYears);
  EXPECT_EQ(top.utcTicks(), 0);
  top.jump(std::numeric_limits<std::int64_t>::max());
  EXPECT_GT(top.utcTicks(), kMax - platform::kTicksPerSecond) << "as far as whole seconds go";
  top.setNow(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(top.utcTicks(), 0);

  services::SimulatedClock outside(world, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(outside.utcTicks(), kMax);
  services::SimulatedClock before(world, std::numeric_limits<std::int64_t>::min());
  EXPECT_GE(before.utcTicks(), 0);
}

}  // namespace
