// The countdown text of both daily panels.
#include "daily/seconds_to_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using daily::SecondsToString;

namespace {

// Hours are not wrapped at a day: 90000 seconds is 25h. 3725.5 splits into 3600 + 2 * 60 + 5.5,
// and the half second is dropped.
TEST(SecondsToString, HoursMinutesAndTruncatedSeconds) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {
      {5, "0h 0m 5s"},      {59.9, "0h 0m 59s"},  // truncated, not rounded
      {59.9f, "0h 0m 59s"}, {3725.5, "1h 2m 5s"},    {86400, "24h 0m 0s"},     {0, "0h 0m 0s"},
      {60, "0h 1m 0s"},     {3599.99, "0h 59m 59s"}, {86399.5, "23h 59m 59s"}, {90000, "25h 0m 0s"},
  };
  for (const auto& c : cases) EXPECT_EQ(SecondsToString::Get(c.seconds), c.text) << c.seconds;
}

TEST(SecondsToString, NumbersThatAreNoDurationGiveZero) {
  EXPECT_EQ(SecondsToString::Get(std::nan("")), "0h 0m 0s");
  EXPECT_EQ(SecondsToString::Get(std::numeric_limits<double>::infinity()), "0h 0m 0s");
  // Four leading digits are enough here: a power of ten divided by 3600 starts with 2777, as
  // 10000000 / 3600 = 2777.7 does.
  EXPECT_EQ(SecondsToString::Get(1e300).substr(0, 4), "2777") << "clamped, not overflowed";
}

}  // namespace
