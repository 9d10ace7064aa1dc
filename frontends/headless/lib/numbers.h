// Strict number parsing for command lines and scripts: the whole text must be the number.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace headless {

std::optional<int> parseInt(std::string_view text);
std::optional<std::uint64_t> parseUnsigned(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace headless
