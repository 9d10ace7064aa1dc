#include "daily/seconds_to_string.h"

#include <cmath>

namespace daily {

std::string SecondsToString::Get(double seconds) {
  // Beyond this the hours no longer fit the text's integers; no countdown gets near it.
  constexpr double kLimit = 1e15;
  if (!std::isfinite(seconds)) seconds = 0;
  if (seconds > kLimit) seconds = kLimit;
  if (seconds < -kLimit) seconds = -kLimit;
  const double h = std::floor(seconds / 3600);
  const double rest = seconds - 3600 * h;
  const double m = std::floor(rest / 60);
  const double s = std::trunc(rest - 60 * m);
  return std::to_string(static_cast<long long>(h)) + "h " + std::to_string(static_cast<long long>(m)) + "m " +
         std::to_string(static_cast<long long>(s)) + "s";
}

}  // namespace daily
