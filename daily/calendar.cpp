/*
 * Converts between calendar dates, ISO-8601 text and ticks by integer arithmetic alone. Parsing
 * reads the text from left to right with a shared position, checks the fields through
 * ticksFromCivil, then applies the fraction and the zone. Formatting goes the other way, from
 * ticks to a day number and then to year, month and day. The day arithmetic counts from 1970, so
 * both directions shift by the same constant to reach the tick scale's start in year 1.
 */
#include "daily/calendar.h"

#include <cstdio>

namespace daily {

namespace {

constexpr std::int64_t kDaysFrom0001To1970 = 719'162;

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table, so it must be 1..12 before this is called.
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps it out of the month formula.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March: 1 March gives 0, 1 April 31 and 1 January 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years are 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month, day;
};

Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing: day 1460, the leap day ending the fourth
  // year, gives 1459 / 365 = 3, where a plain division would give 4.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula: day 306 gives 10, which is January, with day of month 1.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Reads exactly n decimal digits at pos.
bool digits(std::string_view t, std::size_t& pos, int n, int& out) {
  // On failure neither the position nor the output changes.
  if (pos + static_cast<std::size_t>(n) > t.size()) return false;
  int v = 0;
  for (int i = 0; i < n; ++i) {
    const char c = t[pos + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(n);
  out = v;
  return true;
}

bool take(std::string_view t, std::size_t& pos, char c) {
  if (pos < t.size() && t[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::int64_t> ticksFromCivil(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before daysInMonth uses it, so this order must stay.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const std::int64_t days = daysFromCivil(year, month, day) + kDaysFrom0001To1970;
  return days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;
}

std::optional<std::int64_t> parseIso8601(std::string_view t) {
  std::size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!digits(t, pos, 4, y) || !take(t, pos, '-') || !digits(t, pos, 2, mo) || !take(t, pos, '-') ||
      !digits(t, pos, 2, d))
    return std::nullopt;
  std::int64_t fraction = 0;  // ticks
  std::int64_t offsetSeconds = 0;
  if (take(t, pos, 'T')) {
    if (!digits(t, pos, 2, h) || !take(t, pos, ':') || !digits(t, pos, 2, mi)) return std::nullopt;
    if (take(t, pos, ':')) {
      if (!digits(t, pos, 2, s)) return std::nullopt;
      if (take(t, pos, '.')) {
        std::int64_t scale = kTicksPerSecond / 10;
        const std::size_t start = pos;
        while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
          // For ".25" this adds 2 * 1,000,000 and 5 * 100,000, making 2,500,000 ticks.
          fraction += (t[pos] - '0') * scale;  // digits past the seventh add nothing
          scale /= 10;
          ++pos;
        }
        if (pos == start) return std::nullopt;
      }
    }
    if (take(t, pos, 'Z')) {
    } else if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
      const int sign = t[pos++] == '-' ? -1 : 1;
      int oh = 0, om = 0;
      if (!digits(t, pos, 2, oh)) return std::nullopt;
      take(t, pos, ':');
      if (!digits(t, pos, 2, om) || oh > 23 || om > 59) return std::nullopt;
      // "-0530" gives -19800 seconds; subtracting that below moves the moment 5.5 hours later.
      offsetSeconds = sign * (oh * 3600LL + om * 60LL);
    }
  }
  // Text left over after a valid moment, even a space, makes the whole input invalid.
  if (pos != t.size()) return std::nullopt;
  auto ticks = ticksFromCivil(y, mo, d, h, mi, s);
  if (!ticks) return std::nullopt;
  // Local time minus the offset is UTC.
  const std::int64_t utc = *ticks + fraction - offsetSeconds * kTicksPerSecond;
  // A zone can push a valid local date off the scale: 0001-01-01T00:00+02:00 falls before tick 0.
  if (utc < 0 || utc > kMaxTicks) return std::nullopt;
  return utc;
}

std::string formatIso8601(std::int64_t utcTicks) {
  if (utcTicks < 0) utcTicks = 0;
  if (utcTicks > kMaxTicks) utcTicks = kMaxTicks;
  const std::int64_t days = utcTicks / kTicksPerDay;
  const std::int64_t secondsOfDay = (utcTicks % kTicksPerDay) / kTicksPerSecond;
  const Civil c = civilFromDays(days - kDaysFrom0001To1970);
  char text[96];  // room for any int fields, so the compiler can prove nothing is cut
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", static_cast<int>(c.year), c.month, c.day,
                static_cast<int>(secondsOfDay / 3600), static_cast<int>(secondsOfDay / 60 % 60),
                static_cast<int>(secondsOfDay % 60));
  return text;
}

}  // namespace daily
