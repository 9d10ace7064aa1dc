// Where everything the boards keep lives: players, tickets, verified runs and board entries.
// One interface over SQLite and PostgreSQL; the contract tests hold every store to it.
// A store that cannot answer throws StoreError (the API answers 503).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/wire/board_key.h"

namespace server {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Player {
  std::string id;         // 32 hex
  std::string tokenHash;  // 64 hex: the token itself is never kept
  std::string pseudonym;
  bool isPublic = false;
  std::optional<std::string> store;  // the end store of the last verified run, in its file form
};

struct Ticket {
  std::string runId;
  std::string playerId;
  std::uint32_t seed = 0;
  std::int64_t clockStart = 0;  // unix seconds
  std::int64_t issuedAt = 0;
  std::int64_t expiresAt = 0;
  std::string signature;  // hex
};

struct VerifiedRun {
  std::string runId;
  std::string playerId;
  std::string journalDigest;  // of the journal's bytes, so the same journal again gets the same answer
  std::optional<std::int64_t> score;
  std::optional<std::int64_t> round;
  std::int64_t at = 0;  // when it was verified
};

// A player's best on one board over one period ("all", "d2027-01-03", "w2027-W01").
struct Entry {
  Board board = Board::Score;
  std::string period;
  std::string playerId;
  std::int64_t value = 0;
  std::int64_t at = 0;
};

struct RunCommit {
  VerifiedRun run;
  std::string endStore;
  // The start was the player's stored store: the commit holds only while it still is (another
  // run committed in between makes it fail with StartChanged).
  std::optional<std::string> startStore;
  std::vector<Entry> entries;  // each kept only where it beats the player's entry
};

enum class CommitOutcome { Committed, RunExists, StartChanged };

class Store {
 public:
  virtual ~Store() = default;

  virtual void createPlayer(const Player& player) = 0;
  virtual std::optional<Player> playerByToken(std::string_view tokenHash) = 0;
  virtual std::optional<Player> player(std::string_view id) = 0;
  // Writes the pseudonym and the public choice.
  virtual void updatePlayer(const Player& player) = 0;
  // Removes the player with their tickets, runs, entries, stored store and transfer code.
  virtual void deletePlayer(std::string_view id) = 0;
  // A code another device may take the player over with until expiresAt (unix s), in place of any
  // the player had; only its digest is kept.
  virtual void offerTransfer(std::string_view playerId, std::string_view codeHash,
                             std::int64_t expiresAt) = 0;
  // In one transaction: the player an unexpired code was offered for, whose token is now tokenHash
  // (the old one no longer signs in), the code used up. Nothing when no such code stands.
  virtual std::optional<Player> claimTransfer(std::string_view codeHash, std::int64_t now,
                                              std::string_view tokenHash) = 0;

  virtual void addTicket(const Ticket& ticket) = 0;
  virtual std::optional<Ticket> ticket(std::string_view runId) = 0;
  // Removes the tickets that expired before `before` (unix seconds), used or not: a used one's run
  // stays and answers for itself. Returns how many went.
  virtual std::int64_t deleteExpiredTickets(std::int64_t before) = 0;

  virtual std::optional<VerifiedRun> run(std::string_view runId) = 0;
  // One transaction: the run, the player's new store and the entries it beats.
  virtual CommitOutcome commitRun(const RunCommit& commit) = 0;
  // Entries kept where they beat the player's, in one transaction (loading and the bench).
  virtual void upsertEntries(const std::vector<Entry>& entries) = 0;

  // Every entry of public players on a board's period, in no order (the ranks are rebuilt from them).
  virtual void forEachPublicEntry(Board board, std::string_view period,
                                  const std::function<void(const Entry&)>& visit) = 0;
  virtual std::vector<Entry> entriesOf(std::string_view playerId,
                                       const std::vector<std::string>& periods) = 0;
  // The pseudonyms of those of the players that exist.
  virtual std::map<std::string, std::string> pseudonyms(const std::vector<std::string>& playerIds) = 0;
};

}  // namespace server
