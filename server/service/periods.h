// The periods a span covers: all time, the UTC day, the ISO week (UTC).
#pragma once
#include <cstdint>
#include <string>

#include "server/wire/board_key.h"

namespace server {

// The period of a span that holds the moment: "all", "d2027-01-03", "w2026-W53".
std::string periodOf(Span span, std::int64_t unixSeconds);
// ISO-8601 UTC with whole seconds: "2027-01-03T22:00:00Z".
std::string isoUtc(std::int64_t unixSeconds);
// The game's clock ticks (100 ns since 0001-01-01 UTC) at a moment.
std::int64_t utcTicksOf(std::int64_t unixSeconds);

}  // namespace server
