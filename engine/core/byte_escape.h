// Bytes as one word of printable ASCII: every byte outside '!'..'~', and '%'
// itself, is written %XX (two capital hex digits). The preference file and the
// headless run journal store names and strings this way.
#pragma once
#include <string>
#include <string_view>

namespace eng {

void appendEscaped(std::string& out, std::string_view bytes);
// Text safe to show on a terminal: every byte outside ' '..'~' is written \xXX, and '\' as "\\",
// so bytes from a file (escape sequences among them) are shown, never acted on.
std::string printable(std::string_view bytes);
// Reverses appendEscaped. False on a malformed escape or a byte that should have been
// escaped, with *why ("bad escape", "unescaped byte N") when given.
bool unescape(std::string_view text, std::string* out, std::string* why = nullptr);

}  // namespace eng
