// What the boards are made of: the two boards, the three spans, and one player's place on a board.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

enum class Board { Score, Round };
enum class Span { All, Day, Week };

inline constexpr Board kBoards[] = {Board::Score, Board::Round};
inline constexpr Span kSpans[] = {Span::All, Span::Day, Span::Week};

std::string_view boardName(Board board);
std::string_view spanName(Span span);
std::optional<Board> parseBoard(std::string_view name);
std::optional<Span> parseSpan(std::string_view name);

// A player id: 16 random bytes, written as 32 lowercase hex digits.
using PlayerKey = std::array<std::uint8_t, 16>;
std::optional<PlayerKey> parsePlayerKey(std::string_view hex);
std::string playerKeyText(const PlayerKey& key);

// One entry on a board. Entries order by value (higher first), then time (earlier first), then id.
struct BoardKey {
  std::int64_t value = 0;
  std::int64_t at = 0;  // unix seconds
  PlayerKey player{};

  bool operator==(const BoardKey&) const = default;
};

// Whether a comes before b on a board.
inline bool ranksBefore(const BoardKey& a, const BoardKey& b) {
  if (a.value != b.value) return a.value > b.value;
  if (a.at != b.at) return a.at < b.at;
  return a.player < b.player;
}

// A board's cursor: the last entry a page showed, as an opaque text.
std::string cursorText(const BoardKey& key);
std::optional<BoardKey> parseCursor(std::string_view text);

}  // namespace server
