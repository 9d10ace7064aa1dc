// The embedded store: one SQLite file in write-ahead-log mode. A commit is in the log before the API
// answers, so a killed server loses nothing it acknowledged (synchronous=NORMAL: the log is synced
// at checkpoints, so a power cut may take the last commits). One connection, one request at a time.
#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "server/store/store.h"

namespace server {

class SqliteStore : public Store {
 public:
  // Opens (or makes) the file and its tables; throws StoreError when it cannot.
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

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

  // The connection and its statements (in the .cpp).
  struct Db;

 private:
  std::optional<Player> findPlayer(const char* where, std::string_view value);
  std::mutex mutex_;
  std::unique_ptr<Db> db_;
};

}  // namespace server
