// UTF-8 decoding for the texts the renderer draws.
#pragma once
#include <cstddef>
#include <string_view>

namespace render_gl {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at text[i] and moves i past it. A malformed sequence
// gives the replacement character and moves past its first byte.
char32_t nextCodepoint(std::string_view text, std::size_t& i);

}  // namespace render_gl
