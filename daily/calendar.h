// Dates on the tick scale of the stored moments: 100-ns ticks since
// 0001-01-01 00:00 UTC, for years 1 to 9999. Pure functions: any input gives
// an answer (nothing for what is not a date), never a crash.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace daily {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr std::int64_t kMaxTicks = platform::kMaxUtcTicks;

// The ticks of a UTC date and time; nothing when a field is out of its range.
std::optional<std::int64_t> ticksFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);

// An ISO-8601 moment: "2026-01-01", "2026-01-01T08:30", "2026-01-01T08:30:15",
// with an optional fraction of a second (".25") and an optional zone ("Z",
// "+02:00", "-0530"). Without a zone the moment is taken as UTC. Returns UTC
// ticks, or nothing when the text is not such a moment within years 1 to 9999.
std::optional<std::int64_t> parseIso8601(std::string_view text);

// "2026-01-01T00:00:00Z" (whole seconds, fractions dropped); ticks outside
// the scale are clamped to it.
std::string formatIso8601(std::int64_t utcTicks);

}  // namespace daily
