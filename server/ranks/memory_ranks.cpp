/*
 * Keeps each board and period as an ordered set of keys in memory and answers rank questions from
 * it. Readers share one lock and writers take it alone, so a page is read from a single state of
 * the board. A board's keys and its built mark are separate: keys can be present before markBuilt,
 * and a built board without keys reads as empty.
 */
#include "server/ranks/memory_ranks.h"

#include <mutex>

namespace server {

// Takes no lock: the caller holds mutex_ for as long as it uses the pointer.
const OrderedBoard* MemoryRanks::board(Board board, std::string_view period) const {
  auto it = boards_.find(Name{board, std::string(period)});
  return it == boards_.end() ? nullptr : &it->second;
}

bool MemoryRanks::isBuilt(Board board, std::string_view period) {
  std::shared_lock lock(mutex_);
  return built_.count(Name{board, std::string(period)}) != 0;
}

void MemoryRanks::markBuilt(Board board, std::string_view period) {
  std::unique_lock lock(mutex_);
  // A new day or week: the board's earlier ones are not asked for again.
  for (auto it = boards_.begin(); it != boards_.end();) {
    // Periods of one kind share their first letter: marking one that begins with d drops the
    // board's others in d and leaves those in w. Marking "all" drops nothing.
    const bool earlier = it->first.first == board && it->first.second != period && period != "all" &&
                         !it->first.second.empty() && it->first.second[0] == period[0];
    if (earlier) {
      // Before the erase below, which destroys the name that it->first refers to.
      built_.erase(it->first);
      it = boards_.erase(it);
    } else {
      ++it;
    }
  }
  built_.insert(Name{board, std::string(period)});
}

void MemoryRanks::upsert(Board board, std::string_view period, const BoardKey& key) {
  std::unique_lock lock(mutex_);
  boards_[Name{board, std::string(period)}].offer(key);
}

void MemoryRanks::upsertMany(Board board, std::string_view period, const std::vector<BoardKey>& keys) {
  std::unique_lock lock(mutex_);
  // One lock for the whole batch, so readers see all of it or none.
  auto& target = boards_[Name{board, std::string(period)}];
  for (const BoardKey& key : keys) target.offer(key);
}

void MemoryRanks::remove(Board board, std::string_view period, const PlayerKey& player) {
  std::unique_lock lock(mutex_);
  auto it = boards_.find(Name{board, std::string(period)});
  if (it != boards_.end()) it->second.remove(player);
}

std::optional<Placed> MemoryRanks::find(Board board, std::string_view period, const PlayerKey& player) {
  std::shared_lock lock(mutex_);
  const OrderedBoard* b = this->board(board, period);
  auto found = b ? b->find(player) : std::nullopt;
  if (!found) return std::nullopt;
  return Placed{found->first + 1, found->second};
}

std::vector<Placed> MemoryRanks::range(Board board, std::string_view period, std::size_t from,
                                       std::size_t count) {
  std::shared_lock lock(mutex_);
  std::vector<Placed> placed;
  const OrderedBoard* b = this->board(board, period);
  if (!b) return placed;
  // from counts from 0 and ranks from 1: from 100 gives 101 first.
  std::size_t rank = from;
  for (const BoardKey& key : b->slice(from, count)) placed.push_back(Placed{++rank, key});
  return placed;
}

std::size_t MemoryRanks::positionAfter(Board board, std::string_view period, const BoardKey& key) {
  std::shared_lock lock(mutex_);
  const OrderedBoard* b = this->board(board, period);
  if (!b) return 0;
  const std::size_t at = b->positionOf(key);
  auto there = b->slice(at, 1);
  // A key still at position 4 gives 5. If it has gone, position 4 already holds the next key, so 4
  // is returned and nobody is skipped.
  return !there.empty() && there.front() == key ? at + 1 : at;
}

}  // namespace server
