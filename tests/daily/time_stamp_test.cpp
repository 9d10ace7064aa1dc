// Stored moments: the decimal 64-bit format with its local-time bit, the
// strict parser, whole seconds between moments, and ISO-8601 dates.
#include "daily/time_stamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/app.h"
#include "daily/calendar.h"
#include "daily/stored_moment.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/services.h"
#include "services/clocks.h"

namespace {

using daily::Stamp;

// Ticks count from 0001-01-01 at ten million a second: 739616 days * 86400 seconds * 10000000.
constexpr std::int64_t kStartOf2026 = 639028224000000000LL;

// Each moment makes the round trip in both kinds. The sign tells them apart because the local mark
// is the top bit, which makes the signed number negative. UTC tick 0 has to be left out, as its
// text already means never; local tick 0 has a text of its own, the top bit alone.
TEST(StampFormat, LocalAndUtcStampsReadBackAsTheSameMoment) {
  const std::int64_t moments[] = {0, 1, kStartOf2026, kStartOf2026 + 12'345'678, daily::kMaxTicks};
  for (std::int64_t ticks : moments) {
    for (bool local : {true, false}) {
      if (!local && ticks == 0) continue;  // a UTC stamp at tick 0 is the text "0": never
      const Stamp stamp = local ? Stamp::Local(ticks) : Stamp::Utc(ticks);
      const std::string text = daily::formatStamp(stamp);
      EXPECT_EQ(text[0] == '-', local) << text << ": the top bit marks local time";
      const auto back = daily::parseStamp(text);
      ASSERT_TRUE(back.has_value()) << text;
      EXPECT_EQ(*back, stamp) << text;
    }
  }
  // The stored value is the UTC ticks with the top bit set, in decimal.
  EXPECT_EQ(
      daily::formatStamp(Stamp::Local(kStartOf2026)),
      std::to_string(static_cast<std::int64_t>(static_cast<std::uint64_t>(kStartOf2026) | (1ULL << 63))));
  EXPECT_EQ(daily::formatStamp(Stamp::Utc(kStartOf2026)), "639028224000000000");
  EXPECT_EQ(daily::formatStamp(Stamp::Never()), "0");
  EXPECT_EQ(daily::formatStamp(Stamp::Local(0)), "-9223372036854775808");
}

// The stored ticks stay in UTC; the offset is added when local time is asked for, so the caller
// supplies the one in force.
TEST(StampFormat, ALocalStampReadsBackInLocalTime) {
  const std::int64_t plusTwoHours = 2 * 3600 * daily::kTicksPerSecond;
  const Stamp stamp = *daily::parseStamp(daily::formatStamp(Stamp::Local(kStartOf2026)));
  EXPECT_EQ(stamp.localTicks(plusTwoHours), kStartOf2026 + plusTwoHours);
  EXPECT_EQ(stamp.utcTicks, kStartOf2026);
}

// Being a 64-bit number is not enough. Both 9223372036854775807 and -1 have all the lower 62 bits
// set, which as ticks is 4611686018427387903, far beyond the last tick of year 9999.
TEST(StampParse, WhatIsNotAStoredMomentIsRefused) {
  const char* refused[] = {
      "",
      "-",
      "+5",
      " 5",
      "5 ",
      "12a",
      "1e9",
      "0x10",
      "١٢",
      "--5",
      "5-",
      "1.0",
      "yesterday",
      "9223372036854775808",         // past the signed 64-bit range
      "-9223372036854775809",        // below it
      "99999999999999999999999999",  // far past it
      "9223372036854775807",         // in range, but its ticks pass 9999-12-31
      "-1",                          // a local stamp whose ticks pass 9999-12-31
      "3155378976000000000",         // one tick past the scale
  };
  for (const char* text : refused) EXPECT_FALSE(daily::parseStamp(text).has_value()) << "\"" << text << "\"";
}

// The value 0 means never however it is spelled. For a negative text the ticks are the number plus
// 2^63: -8585100000000000000 gives 638272036854775808. 4611686018427387905 is 2^62 + 1, so with
// bit 62 ignored tick 1 remains.
TEST(StampParse, ValuesAtTheEdgesOfTheFormat) {
  struct Case {
    const char* text;
    bool never;
    bool local;
    std::int64_t ticks;
  } cases[] = {
      {"0", true, false, 0},
      {"-0", true, false, 0},
      {"0000", true, false, 0},
      {"3155378975999999999", false, false, daily::kMaxTicks},
      {"-9223372036854775808", false, true, 0},
      {"-6067993060854775809", false, true, daily::kMaxTicks},
      {"-8585100000000000000", false, true, 638272036854775808LL},
      // Bit 62 beside the ticks (as some writers mark UTC) leaves the moment as it is.
      {"4611686018427387905", false, false, 1},
  };
  for (const auto& c : cases) {
    const auto s = daily::parseStamp(c.text);
    ASSERT_TRUE(s.has_value()) << c.text;
    EXPECT_EQ(s->never, c.never) << c.text;
    // For never, the other fields are not checked.
    if (c.never) continue;
    EXPECT_EQ(s->local, c.local) << c.text;
    EXPECT_EQ(s->utcTicks, c.ticks) << c.text;
  }
}

// 1.9 seconds gives 1 and -1.9 gives -1, where rounding down would give -2. The long case ends one
// tick short of the next second and must not reach it.
TEST(StampElapsed, WholeSecondsDropTheFractionTowardZero) {
  const std::int64_t t = kStartOf2026;
  const std::int64_t s = daily::kTicksPerSecond;
  struct Case {
    std::int64_t to;
    std::int64_t seconds;
  } cases[] = {
      {t, 0},
      {t + s * 19 / 10, 1},
      {t - s * 19 / 10, -1},
      {t + s / 2, 0},
      {t + (2 * 86400 + 3 * 3600 + 4 * 60 + 5) * s + s - 1, 2 * 86400 + 3 * 3600 + 4 * 60 + 5},
      {t - 3600 * s, -3600},
  };
  for (const auto& c : cases) EXPECT_EQ(daily::wholeSecondsBetween(t, c.to), c.seconds) << c.to - t;
  EXPECT_EQ(daily::wholeSecondsBetween(0, daily::kMaxTicks), daily::kMaxTicks / s);
  // The true difference is 2^64 - 1 ticks, too large for a signed 64-bit number, so it is held at
  // INT64_MAX before the division.
  EXPECT_EQ(daily::wholeSecondsBetween(INT64_MIN, INT64_MAX), INT64_MAX / s) << "saturates, never wraps";
}

// A wall clock whose local offset can change (summer time, travel).
class OffsetClock : public platform::Clock {
 public:
  // Both values are in ticks and are changed by the tests on their own, so a change of zone can be
  // told from a change of time.
  std::int64_t utc = kStartOf2026;
  std::int64_t offset = 0;
  std::int64_t utcTicks() const override { return utc; }
  std::int64_t localOffsetTicks() const override { return offset; }
};

struct ClockWorld {
  eng::World world;
  // Borrowed: the services in the world own the clock, so the pointer is good as long as the world
  // is. It is taken before the move, which empties the unique_ptr.
  OffsetClock* clock = nullptr;
  ClockWorld() {
    auto& services = world.addModule(std::make_unique<platform::Services>());
    auto c = std::make_unique<OffsetClock>();
    clock = c.get();
    services.clock = std::move(c);
  }
};

TEST(StampStored, NowIsStoredAsALocalStampAndMeasuredInUtc) {
  ClockWorld cw;
  cw.clock->offset = 2 * 3600 * daily::kTicksPerSecond;
  const core::StringKey key{"LastDailyRewardTime", "0"};
  daily::storeNow(key, cw.world);
  const auto stamp = daily::parseStamp(key.read(cw.world.prefs()));
  ASSERT_TRUE(stamp.has_value());
  EXPECT_TRUE(stamp->local);
  EXPECT_EQ(stamp->utcTicks, kStartOf2026);
  EXPECT_EQ(stamp->localTicks(cw.clock->offset), cw.clock->localTicks());

  // The UTC clock gains 90 seconds while the local one falls back by an hour. Measuring in local
  // time would give 90 - 3600 = -3510.
  cw.clock->utc += 90 * daily::kTicksPerSecond;
  cw.clock->offset -= 3600 * daily::kTicksPerSecond;  // the clocks went back an hour meanwhile
  EXPECT_EQ(daily::secondsSinceStored(key, cw.world), std::optional<std::int64_t>(90))
      << "a change of the local offset neither stretches nor shrinks the time since";
  cw.clock->utc -= 3 * 3600 * daily::kTicksPerSecond;
  EXPECT_EQ(daily::secondsSinceStored(key, cw.world), std::optional<std::int64_t>(90 - 3 * 3600))
      << "a clock set back gives a negative time since";
}

// An absent key reads as its default "0" and is silent, while a key that is present but empty is a
// bad text and is logged. The last text is 2^64, past even the unsigned range.
TEST(StampStored, NeverAndBadTextsReadAsNeverAndOnlyBadTextsAreLogged) {
  ClockWorld cw;
  const core::StringKey key{"LastDailyMissionsTime", "0"};
  struct Case {
    bool present;
    std::string text;
    bool logged;
  } cases[] = {{false, "", false},
               {true, "0", false},
               {true, "", true},
               {true, "soon", true},
               {true, "18446744073709551616", true}};
  for (const auto& c : cases) {
    // Clears the value of the previous case; without this the texts would leak from one case to
    // the next.
    cw.world.prefs().deleteAll();
    if (c.present) key.write(cw.world.prefs(), c.text);
    eng::LogCapture log;
    EXPECT_FALSE(daily::secondsSinceStored(key, cw.world).has_value()) << c.text;
    EXPECT_EQ(log.contains("LastDailyMissionsTime holds"), c.logged) << "\"" << c.text << "\"";
  }
}

// An offset is subtracted to reach UTC: 02:00 at +02:00 is midnight, and 19:00 at -0500 is
// midnight of the next day. A text without a zone is read as UTC. Of nine decimals seven fit into
// ticks and the rest is cut: .123456789 gives 1234567, not 1234568.
TEST(StampIso8601, MomentsAndTheirZones) {
  struct Case {
    const char* text;
    std::int64_t ticks;
  } cases[] = {
      {"2026-01-01", kStartOf2026},
      {"2026-01-01T00:00", kStartOf2026},
      {"2026-01-01T00:00:00Z", kStartOf2026},
      {"2026-01-01T02:00:00+02:00", kStartOf2026},
      {"2025-12-31T19:00:00-0500", kStartOf2026},
      {"2026-01-01T00:00:00.25Z", kStartOf2026 + daily::kTicksPerSecond / 4},
      {"2026-01-01T00:00:00.123456789", kStartOf2026 + 1234567},
      {"1970-01-01T00:00:00Z", services::kUnixEpochTicks},
      {"0001-01-01", 0},
      {"2024-02-29T12:00:00Z", *daily::ticksFromCivil(2024, 2, 29, 12)},
      {"9999-12-31T23:59:59Z", daily::kMaxTicks - (daily::kTicksPerSecond - 1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(daily::parseIso8601(c.text), std::optional<std::int64_t>(c.ticks)) << c.text;

  // Besides malformed texts, these include dates that do not exist, such as February 29 in 2026,
  // and a well-formed moment whose offset moves it an hour before tick 0.
  const char* refused[] = {"",
                           "2026",
                           "2026-1-1",
                           "26-01-01",
                           "2026-13-01",
                           "2026-00-10",
                           "2026-02-29",
                           "2026-04-31",
                           "2026-01-01T24:00",
                           "2026-01-01T12:60",
                           "2026-01-01T12:00:61",
                           "2026-01-01T12",
                           "2026-01-01T12:00:00.",
                           "2026-01-01T12:00:00+25:00",
                           "2026-01-01T12:00:00Zjunk",
                           "2026-01-01 12:00",
                           "0000-12-31",
                           "0001-01-01T00:00:00+01:00"};
  for (const char* text : refused) EXPECT_FALSE(daily::parseIso8601(text).has_value()) << text;
}

// The written form has whole seconds, so the expected moment loses its fraction: kMaxTicks comes
// back 9999999 ticks smaller, the others unchanged.
TEST(StampIso8601, FormattedMomentsReadBack) {
  for (std::int64_t ticks :
       {std::int64_t{0}, kStartOf2026, *daily::ticksFromCivil(2028, 2, 29, 23, 59, 58), daily::kMaxTicks}) {
    const std::string text = daily::formatIso8601(ticks);
    EXPECT_EQ(daily::parseIso8601(text), std::optional<std::int64_t>(ticks - ticks % daily::kTicksPerSecond))
        << text;
  }
  EXPECT_EQ(daily::formatIso8601(kStartOf2026), "2026-01-01T00:00:00Z");
  EXPECT_EQ(daily::formatIso8601(app::AppConfig{}.clockStartUtcTicks), "2026-01-01T00:00:00Z");
}

}  // namespace
