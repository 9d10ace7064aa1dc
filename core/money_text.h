// How amounts of money read on screen.
#pragma once
#include <string>

namespace core {

// A whole number with thousands separators ("1,234", "-56").
std::string groupDigits(long long amount);
// "C0" money text: a dollar sign, thousands separators, no decimals ("$1,234").
std::string formatMoney(long long amount);

}  // namespace core
