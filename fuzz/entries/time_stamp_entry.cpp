// Stored moments and calendar texts on arbitrary input: what the parsers accept
// is plain, within the date scale and written back to the same moment.
#include <cstdint>
#include <string>

#include "daily/calendar.h"
#include "daily/time_stamp.h"
#include "fuzz/entries/fuzz_entries.h"

namespace fuzz {

namespace {

bool plainDecimal(std::string_view t) {
  const std::size_t start = !t.empty() && t[0] == '-' ? 1 : 0;
  if (start == t.size()) return false;
  for (std::size_t i = start; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

std::int64_t int64From(Input& in) {
  const auto hi = static_cast<std::uint64_t>(static_cast<std::uint32_t>(in.int32()));
  const auto lo = static_cast<std::uint64_t>(static_cast<std::uint32_t>(in.int32()));
  return static_cast<std::int64_t>(hi << 32 | lo);
}

}  // namespace

void timeStamp(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::string stampText(in.text(40));
  const std::string isoText(in.text(64));

  // A stored moment as the store holds it.
  if (auto stamp = daily::parseStamp(stampText)) {
    check(plainDecimal(stampText), "a stamp accepted from text that is not a plain decimal");
    if (stamp->never) {
      check(daily::formatStamp(*stamp) == "0", "never is not written as 0");
    } else {
      check(stamp->utcTicks >= 0 && stamp->utcTicks <= daily::kMaxTicks, "a stamp outside the date scale");
      auto again = daily::parseStamp(daily::formatStamp(*stamp));
      // A UTC stamp at tick 0 (a text with only bit 62 set) is written as "0", which reads as never.
      if (stamp->local || stamp->utcTicks != 0)
        check(again.has_value() && *again == *stamp, "a stamp does not read back as written");
    }
  }

  // Any stamp the game could make is written as a text that reads back.
  const std::int64_t ticks = int64From(in);
  const bool local = in.byte() & 1;
  const daily::Stamp made = local ? daily::Stamp::Local(ticks) : daily::Stamp::Utc(ticks);
  const std::string written = daily::formatStamp(made);
  auto read = daily::parseStamp(written);
  check(read.has_value(), "a written stamp does not parse");
  if (read && ticks > 0 && ticks <= daily::kMaxTicks)
    check(*read == made, "a stamp on the scale changes on the way");

  // Seconds between moments: exact on the scale, antisymmetric, saturating off it.
  const std::int64_t other = int64From(in);
  const std::int64_t forward = daily::wholeSecondsBetween(ticks, other);
  if (ticks >= 0 && ticks <= daily::kMaxTicks && other >= 0 && other <= daily::kMaxTicks) {
    check(forward == (other - ticks) / daily::kTicksPerSecond, "whole seconds between moments are wrong");
    check(daily::wholeSecondsBetween(other, ticks) == -forward, "seconds between are not antisymmetric");
  }

  // Calendar texts.
  if (auto iso = daily::parseIso8601(isoText)) {
    check(*iso >= 0 && *iso <= daily::kMaxTicks, "an ISO moment outside years 1 to 9999");
    auto back = daily::parseIso8601(daily::formatIso8601(*iso));
    check(back.has_value() && *back == *iso - *iso % daily::kTicksPerSecond,
          "an ISO moment does not read back to its whole second");
  }
  const std::string isoWritten = daily::formatIso8601(ticks);
  auto isoBack = daily::parseIso8601(isoWritten);
  check(isoBack.has_value(), "a written ISO moment does not parse");
  const int year = static_cast<int>(in.byte()) * 40, month = in.byte() % 14, day = in.byte() % 33;
  if (auto civil = daily::ticksFromCivil(year, month, day, in.byte() % 25, in.byte() % 61, in.byte() % 61)) {
    check(*civil >= 0 && *civil <= daily::kMaxTicks, "a civil date outside the scale");
    check(daily::parseIso8601(daily::formatIso8601(*civil)) == civil, "a civil date does not read back");
  }
}

}  // namespace fuzz
