// The ranks agree with a plain sort of the same entries through inserts, betterments, worse
// offers and removals, across many blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "server/ranks/memory_ranks.h"
#include "server/ranks/redis_ranks.h"
#include "server/service/secrets.h"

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

// In memory always; in Redis when scripts/test-server.sh has started one.
std::vector<std::string> rankStores() {
  std::vector<std::string> stores = {"memory"};
  if (std::getenv("TALVERIN_TEST_REDIS")) stores.emplace_back("redis");
  return stores;
}

class Ranks : public ::testing::TestWithParam<std::string> {
 protected:
  std::unique_ptr<server::Ranks> open() {
    if (GetParam() == "memory") return std::make_unique<server::MemoryRanks>();
    return std::make_unique<server::RedisRanks>(std::getenv("TALVERIN_TEST_REDIS"));
  }
  const std::string all_ = "all-" + server::randomHex(4);  // a board of this test's own in a shared Redis
};

TEST_P(Ranks, MatchASortedListThroughEveryChange) {
  auto made = open();
  server::Ranks& ranks = *made;
  std::map<PlayerKey, BoardKey> best;
  std::mt19937 random(5);
  for (int step = 0; step < 12000; ++step) {
    const PlayerKey player = keyOf(static_cast<int>(random() % 5000));
    if (random() % 10 == 0) {
      ranks.remove(Board::Score, all_, player);
      best.erase(player);
      continue;
    }
    // Few distinct values, so ties on value are common and order by time, then id.
    const BoardKey key{static_cast<std::int64_t>(random() % 50), static_cast<std::int64_t>(random() % 20),
                       player};
    ranks.upsert(Board::Score, all_, key);
    auto it = best.find(player);
    if (it == best.end() || server::ranksBefore(key, it->second)) best[player] = key;
  }
  std::vector<BoardKey> sorted;
  sorted.reserve(best.size());
  for (auto& [player, key] : best) sorted.push_back(key);
  std::sort(sorted.begin(), sorted.end(), server::ranksBefore);

  auto all = ranks.range(Board::Score, all_, 0, sorted.size() + 10);
  ASSERT_EQ(all.size(), sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    ASSERT_EQ(all[i].key, sorted[i]) << i;
    ASSERT_EQ(all[i].rank, i + 1);
  }
  for (std::size_t i = 0; i < sorted.size(); i += 97) {
    EXPECT_EQ(ranks.find(Board::Score, all_, sorted[i].player)->rank, i + 1);
    EXPECT_EQ(ranks.positionAfter(Board::Score, all_, sorted[i]), i + 1);
  }
  // A page after a key that is gone starts where that key would be.
  const BoardKey gone = sorted[500];
  ranks.remove(Board::Score, all_, gone.player);
  EXPECT_EQ(ranks.positionAfter(Board::Score, all_, gone), 500u);
  EXPECT_FALSE(ranks.find(Board::Round, all_, sorted[0].player).has_value());
}

INSTANTIATE_TEST_SUITE_P(Stores, Ranks, ::testing::ValuesIn(rankStores()),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace server_test
