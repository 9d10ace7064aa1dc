/*
 * Turns unix seconds into the UTC names of periods and into other forms of time. dayOf finds the
 * day first, and the date and week texts are worked out from it. The first letter of a period
 * matters elsewhere: the Redis ranks choose a set's lifetime by it.
 */
#include "server/service/periods.h"

#include <chrono>
#include <cstdio>

namespace server {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

sys_days dayOf(std::int64_t unixSeconds) {
  // floor rounds down before 1970 too, so second -1 falls on the day before the epoch.
  return std::chrono::floor<days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds)));
}

std::string dateText(sys_days day) {
  const std::chrono::year_month_day ymd(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

std::string isoWeekText(sys_days day) {
  // The ISO week belongs to the year of its Thursday.
  const unsigned weekday = std::chrono::weekday(day).iso_encoding();  // Monday 1 .. Sunday 7
  // Sunday 3 January goes back six days to Monday 28 December and on three to Thursday 31
  // December. In a year of 365 days that is 364 days after 1 January, and 364 / 7 + 1 gives week
  // 53 of the old year.
  const sys_days thursday = day - days(weekday - 1) + days(3);
  const std::chrono::year year = std::chrono::year_month_day(thursday).year();
  const auto week = (thursday - sys_days(year / std::chrono::January / 1)).count() / 7 + 1;
  char text[16];
  std::snprintf(text, sizeof text, "%04d-W%02d", static_cast<int>(year), static_cast<int>(week));
  return text;
}

}  // namespace

std::string periodOf(Span span, std::int64_t unixSeconds) {
  switch (span) {
    case Span::All:
      return "all";
    case Span::Day:
      return "d" + dateText(dayOf(unixSeconds));
    case Span::Week:
      return "w" + isoWeekText(dayOf(unixSeconds));
  }
  return "all";
}

std::string isoUtc(std::int64_t unixSeconds) {
  const sys_days day = dayOf(unixSeconds);
  // Between 0 and 86399, as the day was rounded down.
  const std::int64_t secondOfDay = unixSeconds - std::chrono::sys_seconds(day).time_since_epoch().count();
  char text[32];
  std::snprintf(text, sizeof text, "%sT%02d:%02d:%02dZ", dateText(day).c_str(),
                static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60));
  return text;
}

std::int64_t utcTicksOf(std::int64_t unixSeconds) {
  constexpr std::int64_t kUnixEpochInTicks = 621355968000000000LL;
  return kUnixEpochInTicks + unixSeconds * 10000000LL;
}

}  // namespace server
