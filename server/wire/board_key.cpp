/*
 * Turns boards, spans, player ids and page cursors into text and back. The name parsers try each
 * known value against the function that writes its name, so a name is spelled in one place. A
 * cursor is value, time and player id joined by dots, and it is read back only when all three
 * parts parse in full.
 */
#include "server/wire/board_key.h"

#include <charconv>

namespace server {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The number must fill the whole text: "12x", an empty text and a value beyond 64 bits give
// nothing. A leading minus is accepted, a plus or a space is not.
std::optional<std::int64_t> parseWhole(std::string_view text) {
  std::int64_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string_view boardName(Board board) { return board == Board::Score ? "score" : "round"; }

std::string_view spanName(Span span) {
  switch (span) {
    case Span::All:
      return "all";
    case Span::Day:
      return "day";
    case Span::Week:
      return "week";
  }
  return "all";
}

std::optional<Board> parseBoard(std::string_view name) {
  for (Board b : kBoards)
    if (boardName(b) == name) return b;
  return std::nullopt;
}

std::optional<Span> parseSpan(std::string_view name) {
  for (Span s : kSpans)
    if (spanName(s) == name) return s;
  return std::nullopt;
}

// Capital digits are refused, so each id has exactly one accepted text, the one playerKeyText
// writes.
std::optional<PlayerKey> parsePlayerKey(std::string_view hex) {
  PlayerKey key{};
  if (hex.size() != key.size() * 2) return std::nullopt;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
    key[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return key;
}

std::string playerKeyText(const PlayerKey& key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(key.size() * 2, '0');
  for (std::size_t i = 0; i < key.size(); ++i) {
    text[2 * i] = kHex[key[i] >> 4];
    text[2 * i + 1] = kHex[key[i] & 15];
  }
  return text;
}

std::string cursorText(const BoardKey& key) {
  return std::to_string(key.value) + "." + std::to_string(key.at) + "." + playerKeyText(key.player);
}

std::optional<BoardKey> parseCursor(std::string_view text) {
  const auto first = text.find('.');
  // A missing first dot carries npos through to the check below. In "120.1700.<id>" the dots are
  // at 3 and 8, so the time is the 4 characters from position 4. A further dot would land in the
  // id and fail there.
  const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  auto value = parseWhole(text.substr(0, first));
  auto at = parseWhole(text.substr(first + 1, second - first - 1));
  auto player = parsePlayerKey(text.substr(second + 1));
  if (!value || !at || !player) return std::nullopt;
  return BoardKey{*value, *at, *player};
}

}  // namespace server
