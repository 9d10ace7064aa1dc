// UTF-8 decoding and repair, for the texts the renderer draws and the JSON the game writes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at text[i] and moves i past it. A malformed sequence
// gives the replacement character and moves past its first byte.
char32_t nextCodepoint(std::string_view text, std::size_t& i);

// The text with every byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace eng
