/*
 * Turns amounts into comma-grouped decimal text, putting any minus sign first.
 */
#include "core/money_text.h"

namespace core {

std::string groupDigits(long long amount) {
  std::string digits = std::to_string(amount < 0 ? -amount : amount);
  std::string grouped = amount < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Commas fall where the digits left divide by three; i > 0 keeps 123 from becoming ,123.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string formatMoney(long long amount) {
  return (amount < 0 ? "-$" : "$") + groupDigits(amount < 0 ? -amount : amount);
}

}  // namespace core
