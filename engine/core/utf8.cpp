/*
 * Decodes UTF-8 one code point at a time and repairs strings with the same decoder. Malformed
 * input moves the index by a single byte, so decoding picks up again at the next possible lead
 * byte.
 */
#include "engine/core/utf8.h"

namespace eng {

char32_t nextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return kReplacementCharacter;
  }
  // The last continuation byte sits at i + extra and must lie inside the text.
  if (i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return kReplacementCharacter;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = byte(i + static_cast<std::size_t>(k));
    if ((c & 0xC0) != 0x80) {
      ++i;
      return kReplacementCharacter;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms and surrogates are malformed too.
  static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  // C0 80, for example, decodes to 0, below the 0x80 that two bytes must reach.
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacementCharacter;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::string validUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  if (i == text.size()) return std::string(text);  // plain ASCII, the usual case
  std::string out(text.substr(0, i));
  while (i < text.size()) {
    const std::size_t start = i;
    // The decoder also returns U+FFFD when the text really contains it, so the bytes are compared
    // to tell the two apart.
    if (nextCodepoint(text, i) == kReplacementCharacter && text.substr(start, 3) != "\xEF\xBF\xBD")
      out += "\xEF\xBF\xBD";
    else
      out.append(text.substr(start, i - start));
  }
  return out;
}

}  // namespace eng
