/*
 * Converts text to an int, a 64-bit unsigned or a finite float, and returns nothing if even one
 * character is left over, so "12x" fails instead of giving 12.
 */
#include "frontends/headless/lib/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace headless {

std::optional<int> parseInt(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<float> parseFloat(std::string_view text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  // strtof needs a terminated string, which a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  float v = std::strtof(copy.c_str(), &end);
  // Too large a number comes back as infinity, so "1e99" is rejected here.
  if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace headless
