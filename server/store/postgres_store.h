// The store at scale: PostgreSQL through libpq, a few connections shared by the requests. Several
// API processes use one primary side by side; a read-only store on a streaming standby may serve
// the boards' reads (the tables are made on the primary only).
#pragma once
#include <memory>
#include <string>

#include "server/store/store.h"

namespace server {

class PostgresStore : public Store {
 public:
  // Connects (and on a primary makes the tables); throws StoreError when it cannot.
  PostgresStore(const std::string& conninfo, bool standby, int connections = 4);
  ~PostgresStore() override;
  PostgresStore(const PostgresStore&) = delete;
  PostgresStore& operator=(const PostgresStore&) = delete;

  void createPlayer(const Player& player) override;
  std::optional<Player> playerByToken(std::string_view tokenHash) override;
  std::optional<Player> player(std::string_view id) override;
  void updatePlayer(const Player& player) override;
  void deletePlayer(std::string_view id) override;
  void offerTransfer(std::string_view playerId, std::string_view codeHash, std::int64_t expiresAt) override;
  std::optional<Player> claimTransfer(std::string_view codeHash, std::int64_t now,
                                      std::string_view tokenHash) override;
  void addTicket(const Ticket& ticket) override;
  std::optional<Ticket> ticket(std::string_view runId) override;
  std::int64_t deleteExpiredTickets(std::int64_t before) override;
  std::optional<VerifiedRun> run(std::string_view runId) override;
  CommitOutcome commitRun(const RunCommit& commit) override;
  void upsertEntries(const std::vector<Entry>& entries) override;
  void forEachPublicEntry(Board board, std::string_view period,
                          const std::function<void(const Entry&)>& visit) override;
  std::vector<Entry> entriesOf(std::string_view playerId, const std::vector<std::string>& periods) override;
  std::map<std::string, std::string> pseudonyms(const std::vector<std::string>& playerIds) override;

  // The connections (in the .cpp).
  class Pool;

 private:
  std::optional<Player> findPlayer(const char* sql, std::string_view value);
  std::unique_ptr<Pool> pool_;
};

}  // namespace server
