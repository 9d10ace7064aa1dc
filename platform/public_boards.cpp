/*
 * Checks typed text and returns it in normal form, or nothing as soon as a rule is broken.
 */
#include "platform/public_boards.h"

namespace platform {

std::optional<std::string> validPseudonym(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  // Empty or all-space input ends here, so the search for the last non-space below always finds
  // one.
  if (first == std::string_view::npos) return std::nullopt;
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (name.size() < 3 || name.size() > kPseudonymLongest) return std::nullopt;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != ' ' && c != '-' && c != '_') return std::nullopt;
  }
  return std::string(name);
}

std::optional<std::string> validTransferCode(std::string_view typed) {
  std::string code;
  for (char c : typed) {
    if (c == '-' || c == ' ') continue;
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    // The length is tested before adding, so a thirteenth letter is refused; "abcd-efgh-jkmn"
    // becomes "ABCDEFGHJKMN".
    if (kTransferLetters.find(upper) == std::string_view::npos || code.size() == kTransferCodeLength)
      return std::nullopt;
    code += upper;
  }
  if (code.size() != kTransferCodeLength) return std::nullopt;
  return code;
}

}  // namespace platform
