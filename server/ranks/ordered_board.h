// One board's period in memory: keys in board order in blocks of about a thousand, so a place,
// an insert and a removal cost a walk over the block sizes and a search in one block, even at
// millions of entries.
#pragma once
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/wire/board_key.h"

namespace server {

struct PlayerKeyHash {
  std::size_t operator()(const PlayerKey& key) const noexcept;
};

class OrderedBoard {
 public:
  // Keeps the key where it beats the player's (or the player has none); true when it did.
  bool offer(const BoardKey& key);
  void remove(const PlayerKey& player);
  // The player's key and its 0-based position.
  std::optional<std::pair<std::size_t, BoardKey>> find(const PlayerKey& player) const;
  // How many keys come before this one.
  std::size_t positionOf(const BoardKey& key) const;
  std::vector<BoardKey> slice(std::size_t from, std::size_t count) const;
  std::size_t size() const { return byPlayer_.size(); }

 private:
  static constexpr std::size_t kBlockSize = 1024;
  void insert(const BoardKey& key);
  void erase(const BoardKey& key);
  // The block a key belongs in: the first whose last key does not come before it.
  std::size_t blockFor(const BoardKey& key) const;

  std::vector<std::vector<BoardKey>> blocks_;
  std::unordered_map<PlayerKey, BoardKey, PlayerKeyHash> byPlayer_;
};

}  // namespace server
