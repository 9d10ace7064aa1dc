/*
 * Keeps one key per player in two forms that have to agree: a hash map from player to key, and
 * sorted blocks that give the order. offer and remove take the player's old key from the map,
 * since that exact key is what finds its place in the blocks, and then change both forms. find,
 * positionOf and slice only read. Nothing here locks, so callers that share a board between
 * threads have to.
 */
#include "server/ranks/ordered_board.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace server {

std::size_t PlayerKeyHash::operator()(const PlayerKey& key) const noexcept {
  // Every byte counts: ids the server makes are random, but ids need not be (seeded ones are not).
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
}

bool OrderedBoard::offer(const BoardKey& key) {
  auto it = byPlayer_.find(key.player);
  if (it != byPlayer_.end()) {
    if (!ranksBefore(key, it->second)) return false;
    // The old key must leave the blocks before it is overwritten, as the search goes by it.
    erase(it->second);
    it->second = key;
  } else {
    byPlayer_.emplace(key.player, key);
  }
  insert(key);
  return true;
}

void OrderedBoard::remove(const PlayerKey& player) {
  auto it = byPlayer_.find(player);
  if (it == byPlayer_.end()) return;
  erase(it->second);
  byPlayer_.erase(it);
}

std::size_t OrderedBoard::blockFor(const BoardKey& key) const {
  for (std::size_t b = 0; b < blocks_.size(); ++b)
    if (!ranksBefore(blocks_[b].back(), key)) return b;
  // A key after all others joins the last block. The 0 for an empty board is no valid index, so
  // insert and erase check for that first.
  return blocks_.empty() ? 0 : blocks_.size() - 1;
}

void OrderedBoard::insert(const BoardKey& key) {
  if (blocks_.empty()) {
    blocks_.push_back({key});
    return;
  }
  auto& block = blocks_[blockFor(key)];
  block.insert(std::lower_bound(block.begin(), block.end(), key, ranksBefore), key);
  if (block.size() >= 2 * kBlockSize) {
    // At 2048 keys the block splits into 1024 and 1024. The index is taken first because inserting
    // into blocks_ may move the blocks and leave the reference dangling.
    const auto at = static_cast<std::size_t>(&block - blocks_.data());
    std::vector<BoardKey> upper(block.begin() + kBlockSize, block.end());
    block.resize(kBlockSize);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(upper));
  }
}

void OrderedBoard::erase(const BoardKey& key) {
  if (blocks_.empty()) return;
  const std::size_t b = blockFor(key);
  auto& block = blocks_[b];
  auto it = std::lower_bound(block.begin(), block.end(), key, ranksBefore);
  if (it == block.end() || !(*it == key)) return;
  block.erase(it);
  // An empty block must not stay, because blockFor and positionOf call back() without checking.
  if (block.empty()) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
}

std::optional<std::pair<std::size_t, BoardKey>> OrderedBoard::find(const PlayerKey& player) const {
  auto it = byPlayer_.find(player);
  if (it == byPlayer_.end()) return std::nullopt;
  return std::make_pair(positionOf(it->second), it->second);
}

std::size_t OrderedBoard::positionOf(const BoardKey& key) const {
  std::size_t before = 0;
  for (const auto& block : blocks_) {
    if (ranksBefore(block.back(), key)) {
      before += block.size();
      continue;
    }
    return before + static_cast<std::size_t>(std::lower_bound(block.begin(), block.end(), key, ranksBefore) -
                                             block.begin());
  }
  return before;
}

// With blocks of 1024 and 1200 keys, from 1500 and count 100 skip the first block, which leaves
// 476, and copy keys 476 to 575 of the second. A start past the end gives an empty list.
std::vector<BoardKey> OrderedBoard::slice(std::size_t from, std::size_t count) const {
  std::vector<BoardKey> keys;
  for (const auto& block : blocks_) {
    if (keys.size() >= count) break;
    if (from >= block.size()) {
      from -= block.size();
      continue;
    }
    const std::size_t take = std::min(count - keys.size(), block.size() - from);
    keys.insert(keys.end(), block.begin() + static_cast<std::ptrdiff_t>(from),
                block.begin() + static_cast<std::ptrdiff_t>(from + take));
    from = 0;
  }
  return keys;
}

}  // namespace server
