// Moments as the daily features store them: the decimal text of a signed
// 64-bit value whose low 62 bits are 100-ns ticks since 0001-01-01 00:00 UTC
// and whose top bit marks a local-time value (so a local stamp reads as a
// negative number). The text "0" means never. The parser is pure and strict:
// any text gives an answer, never a crash.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace daily {

struct Stamp {
  bool never = true;
  bool local = false;         // written from the local clock
  std::int64_t utcTicks = 0;  // the moment, in UTC

  static Stamp Never() { return {}; }
  static Stamp Utc(std::int64_t ticks) { return {false, false, ticks}; }
  static Stamp Local(std::int64_t utcTicks) { return {false, true, utcTicks}; }
  // The same moment on a clock offsetTicks ahead of UTC (a local stamp reads back in local time).
  std::int64_t localTicks(std::int64_t offsetTicks) const { return utcTicks + offsetTicks; }
  bool operator==(const Stamp&) const = default;
};

// Nothing when the text is not a plain decimal integer ("-" and digits only),
// does not fit 64 bits, or holds ticks past 9999-12-31. Any zero value is never.
std::optional<Stamp> parseStamp(std::string_view text);

// The stored text; never gives "0" (so does a UTC stamp at tick 0, which reads back as never).
std::string formatStamp(const Stamp& stamp);

// Whole seconds from one moment to another: the fraction of a second is
// dropped toward zero, and the count is negative when `to` is earlier.
std::int64_t wholeSecondsBetween(std::int64_t fromUtcTicks, std::int64_t toUtcTicks);

}  // namespace daily
