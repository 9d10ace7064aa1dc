/*
 * Turns bytes into printable ASCII in two forms. The %XX form is read back by unescape, which
 * shares needsEscape with the writer so both agree on which bytes may stand bare. The \xXX form is
 * for display and has no reader here.
 */
#include "engine/core/byte_escape.h"

#include <utility>

namespace eng {

namespace {

bool needsEscape(unsigned char c) { return c < 0x21 || c == '%' || c > 0x7e; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : bytes) {
    // Unsigned before the shift: a negative char would index kHex out of range. 0xE9 gives "%E9".
    auto c = static_cast<unsigned char>(ch);
    if (needsEscape(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
}

std::string printable(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // Doubled so that a literal \x41 in the input differs from an escaped byte.
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c > 0x7e) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

bool unescape(std::string_view text, std::string* out, std::string* why) {
  // On failure *out keeps what was decoded before the bad byte.
  out->clear();
  out->reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      // Both digits must lie inside the text: for "%4", i + 2 is 2, not below the size 2, so it is
      // refused.
      const int hi = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
      const int lo = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
      if (hi < 0 || lo < 0) return fail(why, "bad escape");
      *out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (needsEscape(c)) {
      return fail(why, "unescaped byte " + std::to_string(c));
    } else {
      *out += static_cast<char>(c);
    }
  }
  return true;
}

}  // namespace eng
