#include "daily/time_stamp.h"

#include <cstdint>

#include "daily/calendar.h"

namespace daily {

namespace {
constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::uint64_t kTickBits = (1ULL << 62) - 1;
}  // namespace

std::optional<Stamp> parseStamp(std::string_view text) {
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) pos = 1;
  if (pos == text.size()) return std::nullopt;
  // The magnitude, checked against 2^63 (the most a negative value may have).
  constexpr std::uint64_t kLimit = 1ULL << 63;
  std::uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (magnitude > (kLimit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if (!negative && magnitude == kLimit) return std::nullopt;
  if (magnitude == 0) return Stamp::Never();
  // Two's complement bits of the signed value.
  const std::uint64_t bits = negative ? ~magnitude + 1 : magnitude;
  const std::uint64_t ticks = bits & kTickBits;
  if (ticks > static_cast<std::uint64_t>(kMaxTicks)) return std::nullopt;
  const auto t = static_cast<std::int64_t>(ticks);
  return (bits & kLocalBit) ? Stamp::Local(t) : Stamp::Utc(t);
}

std::string formatStamp(const Stamp& stamp) {
  if (stamp.never) return "0";
  std::uint64_t ticks = static_cast<std::uint64_t>(stamp.utcTicks < 0 ? 0 : stamp.utcTicks) & kTickBits;
  if (ticks > static_cast<std::uint64_t>(kMaxTicks)) ticks = static_cast<std::uint64_t>(kMaxTicks);
  if (!stamp.local) return std::to_string(ticks);
  // The local bit makes the value negative: write its magnitude after a minus sign.
  const std::uint64_t bits = ticks | kLocalBit;
  return "-" + std::to_string(~bits + 1);
}

std::int64_t wholeSecondsBetween(std::int64_t fromUtcTicks, std::int64_t toUtcTicks) {
  std::int64_t difference = 0;
  // Moments on the 0..9999 scale never overflow; a wild clock saturates instead.
  if (__builtin_sub_overflow(toUtcTicks, fromUtcTicks, &difference))
    difference = toUtcTicks < fromUtcTicks ? INT64_MIN : INT64_MAX;
  return difference / kTicksPerSecond;  // integer division drops the fraction toward zero
}

}  // namespace daily
