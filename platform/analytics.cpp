/*
 * Parses a remote value strictly, so callers can tell a real 0 from a missing or malformed one.
 */
#include "platform/analytics.h"

#include <charconv>

namespace platform {

std::optional<int> remoteInteger(const Analytics* analytics, std::string_view key) {
  if (!analytics) return std::nullopt;
  const std::optional<std::string> text = analytics->remoteValue(key);
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  // Parsing stops at the first non-digit: 12px yields 12 but stops short of the end and is
  // rejected, as is an overflowing number.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace platform
