// A service on a fresh SQLite file with ranks in memory and a clock the test moves.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/ranks/memory_ranks.h"
#include "server/service/boards_service.h"
#include "server/store/sqlite_store.h"

namespace server_test {

// 2027-01-03T22:00:00Z
inline constexpr std::int64_t kSunday2200 = 1798927200;

class ServiceFixture : public ::testing::Test {
 protected:
  struct Made {
    server::Player player;
    std::string token;
  };

  void SetUp() override;
  void TearDown() override;
  // A registered player, on the public boards when asked.
  Made newPlayer(bool isPublic = true);
  // The player as the store has them now.
  server::Player reload(const server::Player& p);
  // A ticket for the player: its run id, seed and clock start.
  server::Ticket ticket(const server::Player& p);

  std::filesystem::path folder_;
  std::int64_t now_ = kSunday2200;
  std::unique_ptr<server::SqliteStore> store_;
  std::unique_ptr<server::MemoryRanks> ranks_;
  std::unique_ptr<server::BoardsService> service_;
};

}  // namespace server_test
