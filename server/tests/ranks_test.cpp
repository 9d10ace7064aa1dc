// The ranks agree with a plain sort of the same entries through inserts, betterments, worse
// offers and removals, across many blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "server/ranks/memory_ranks.h"

namespace server_test {
namespace {

using server::Board;
using server::BoardKey;
using server::PlayerKey;

PlayerKey keyOf(int n) {
  PlayerKey k{};
  k[0] = static_cast<std::uint8_t>(n * 37);
  k[1] = static_cast<std::uint8_t>(n >> 8);
  k[2] = static_cast<std::uint8_t>(n);
  return k;
}

TEST(Ranks, MatchASortedListThroughEveryChange) {
  server::MemoryRanks ranks;
  std::map<PlayerKey, BoardKey> best;
  std::mt19937 random(5);
  for (int step = 0; step < 12000; ++step) {
    const PlayerKey player = keyOf(static_cast<int>(random() % 5000));
    if (random() % 10 == 0) {
      ranks.remove(Board::Score, "all", player);
      best.erase(player);
      continue;
    }
    // Few distinct values, so ties on value are common and order by time, then id.
    const BoardKey key{static_cast<std::int64_t>(random() % 50), static_cast<std::int64_t>(random() % 20),
                       player};
    ranks.upsert(Board::Score, "all", key);
    auto it = best.find(player);
    if (it == best.end() || server::ranksBefore(key, it->second)) best[player] = key;
  }
  std::vector<BoardKey> sorted;
  sorted.reserve(best.size());
  for (auto& [player, key] : best) sorted.push_back(key);
  std::sort(sorted.begin(), sorted.end(), server::ranksBefore);

  auto all = ranks.range(Board::Score, "all", 0, sorted.size() + 10);
  ASSERT_EQ(all.size(), sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    ASSERT_EQ(all[i].key, sorted[i]) << i;
    ASSERT_EQ(all[i].rank, i + 1);
  }
  for (std::size_t i = 0; i < sorted.size(); i += 97) {
    EXPECT_EQ(ranks.find(Board::Score, "all", sorted[i].player)->rank, i + 1);
    EXPECT_EQ(ranks.positionAfter(Board::Score, "all", sorted[i]), i + 1);
  }
  // A page after a key that is gone starts where that key would be.
  const BoardKey gone = sorted[500];
  ranks.remove(Board::Score, "all", gone.player);
  EXPECT_EQ(ranks.positionAfter(Board::Score, "all", gone), 500u);
  EXPECT_FALSE(ranks.find(Board::Round, "all", sorted[0].player).has_value());
}

}  // namespace
}  // namespace server_test
