// Countdown text of both daily features: hours, minutes and seconds in plain
// decimal ("0h 0m 5s", "24h 0m 0s"); the seconds are truncated, not rounded.
#pragma once
#include <string>

namespace daily {

class SecondsToString {
 public:
  static std::string Get(double seconds);
};

}  // namespace daily
