// The ranks of the boards: each board's period ordered, for the top, a player's place and the
// players around them. Kept in memory by a single server, in Redis when several share them;
// rebuilt from the store whenever they are missing.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "server/wire/board_key.h"

namespace server {

struct Placed {
  std::size_t rank = 0;  // from 1
  BoardKey key;
};

class Ranks {
 public:
  virtual ~Ranks() = default;
  // Whether the board's period holds what the store has (false after a restart or a flush).
  virtual bool isBuilt(Board board, std::string_view period) = 0;
  virtual void markBuilt(Board board, std::string_view period) = 0;
  // Keeps the key where it beats the player's (or the player has none).
  virtual void upsert(Board board, std::string_view period, const BoardKey& key) = 0;
  virtual void upsertMany(Board board, std::string_view period, const std::vector<BoardKey>& keys) = 0;
  virtual void remove(Board board, std::string_view period, const PlayerKey& player) = 0;
  virtual std::optional<Placed> find(Board board, std::string_view period, const PlayerKey& player) = 0;
  // Up to count entries from the 0-based position.
  virtual std::vector<Placed> range(Board board, std::string_view period, std::size_t from,
                                    std::size_t count) = 0;
  // The position just after a key (where the page after a cursor starts).
  virtual std::size_t positionAfter(Board board, std::string_view period, const BoardKey& key) = 0;
};

}  // namespace server
