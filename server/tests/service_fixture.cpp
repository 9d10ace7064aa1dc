/*
 * Builds a real service over a SQLite file in a folder of its own, with ranks in memory. The
 * service reads now_ through the fixture at each call of its clock, so a test moves time just by
 * changing that field. Players and tickets are made through the service's own calls, then read
 * back from the store, which gives tests the stored records.
 */
#include "server/tests/service_fixture.h"

#include <unistd.h>

#include "server/service/secrets.h"

namespace server_test {

void ServiceFixture::SetUp() {
  folder_ = std::filesystem::temp_directory_path() /
            ("talverin-service-" + std::to_string(::getpid()) + "-" + server::randomHex(4));
  std::filesystem::create_directories(folder_);
  store_ = std::make_unique<server::SqliteStore>((folder_ / "boards.sqlite").string());
  ranks_ = std::make_unique<server::MemoryRanks>();
  service_ = std::make_unique<server::BoardsService>(*store_, *store_, *ranks_,
                                                     server::TicketSigner::fromDataDir(folder_.string()),
                                                     server::ServiceConfig{}, [this] { return now_; });
}

// The service was built on the store, so it goes first; the store goes before its file is removed.
void ServiceFixture::TearDown() {
  service_.reset();
  store_.reset();
  std::filesystem::remove_all(folder_);
}

ServiceFixture::Made ServiceFixture::newPlayer(bool isPublic) {
  auto made = service_->createPlayer("{}");
  EXPECT_EQ(made.status, 201);
  const std::string token = made.body.get("token").asString();
  auto player = service_->authenticate("Bearer " + token);
  EXPECT_TRUE(player.has_value());
  if (isPublic) {
    EXPECT_EQ(service_->changeMe(*player, R"({"public": true})").status, 200);
    // The change was made in the store, not in this copy, so the player is read again.
    player = reload(*player);
  }
  return Made{*player, token};
}

server::Player ServiceFixture::reload(const server::Player& p) { return *store_->player(p.id); }

server::Ticket ServiceFixture::ticket(const server::Player& p) {
  auto answer = service_->startRun(p);
  EXPECT_EQ(answer.status, 201);
  return *store_->ticket(answer.body.get("runId").asString());
}

}  // namespace server_test
