#include "server/store/postgres_store.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace server {

namespace {

constexpr const char* kSchema = R"(
SELECT pg_advisory_xact_lock(7231031);
CREATE TABLE IF NOT EXISTS players(
  id text PRIMARY KEY, token_hash text NOT NULL UNIQUE, pseudonym text NOT NULL,
  public boolean NOT NULL DEFAULT false, store text);
CREATE TABLE IF NOT EXISTS tickets(
  run_id text PRIMARY KEY, player_id text NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  seed bigint NOT NULL, clock_start bigint NOT NULL, issued_at bigint NOT NULL,
  expires_at bigint NOT NULL, signature text NOT NULL);
CREATE INDEX IF NOT EXISTS tickets_by_player ON tickets(player_id);
CREATE TABLE IF NOT EXISTS runs(
  run_id text PRIMARY KEY, player_id text NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  journal_digest text NOT NULL, score bigint, round bigint, at bigint NOT NULL);
CREATE INDEX IF NOT EXISTS runs_by_player ON runs(player_id);
CREATE TABLE IF NOT EXISTS entries(
  board smallint NOT NULL, period text NOT NULL,
  player_id text NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  value bigint NOT NULL, at bigint NOT NULL, PRIMARY KEY(board, period, player_id));
CREATE INDEX IF NOT EXISTS entries_by_player ON entries(player_id);
CREATE TABLE IF NOT EXISTS transfers(
  player_id text PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE,
  code_hash text NOT NULL UNIQUE, expires_at bigint NOT NULL);
)";

constexpr const char* kUpsertEntry =
    "INSERT INTO entries(board, period, player_id, value, at) VALUES($1, $2, $3, $4, $5) "
    "ON CONFLICT(board, period, player_id) DO UPDATE SET value = excluded.value, at = excluded.at "
    "WHERE excluded.value > entries.value OR (excluded.value = entries.value AND excluded.at < entries.at)";

using Param = std::optional<std::string>;

// A result that clears itself.
class Result {
 public:
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  int rows() const { return PQntuples(r_); }
  std::string text(int row, int column) const { return PQgetvalue(r_, row, column); }
  bool isNull(int row, int column) const { return PQgetisnull(r_, row, column) != 0; }
  std::optional<std::string> optionalText(int row, int column) const {
    return isNull(row, column) ? std::nullopt : std::optional<std::string>(text(row, column));
  }
  std::int64_t integer(int row, int column) const {
    return std::strtoll(PQgetvalue(r_, row, column), nullptr, 10);
  }
  std::optional<std::int64_t> optionalInteger(int row, int column) const {
    return isNull(row, column) ? std::nullopt : std::optional<std::int64_t>(integer(row, column));
  }
  int changed() const { return std::atoi(PQcmdTuples(r_)); }

 private:
  PGresult* r_;
};

std::string number(std::int64_t v) { return std::to_string(v); }
Param optionalNumber(const std::optional<std::int64_t>& v) { return v ? Param(number(*v)) : std::nullopt; }

// A text[] literal of ids and periods (hex digits, letters, '-': nothing that needs escaping).
std::string arrayOf(const std::vector<std::string>& items) {
  std::string text = "{";
  for (const std::string& item : items) text += (text.size() > 1 ? ",\"" : "\"") + item + "\"";
  return text + "}";
}

}  // namespace

class PostgresStore::Pool {
 public:
  Pool(const std::string& conninfo, int size) {
    for (int i = 0; i < size; ++i) {
      PGconn* c = PQconnectdb(conninfo.c_str());
      if (PQstatus(c) != CONNECTION_OK) {
        std::string why = PQerrorMessage(c);
        PQfinish(c);
        throw StoreError("postgres: cannot connect: " + why);
      }
      free_.push_back(c);
      all_.push_back(c);
    }
  }
  ~Pool() {
    for (PGconn* c : all_) PQfinish(c);
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // One connection for as long as the lease lives.
  class Lease {
   public:
    explicit Lease(Pool& pool) : pool_(pool) {
      std::unique_lock lock(pool_.mutex_);
      pool_.freed_.wait(lock, [&] { return !pool_.free_.empty(); });
      conn_ = pool_.free_.back();
      pool_.free_.pop_back();
      if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
    }
    ~Lease() {
      std::lock_guard lock(pool_.mutex_);
      pool_.free_.push_back(conn_);
      pool_.freed_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Result exec(const char* sql, const std::vector<Param>& params = {}) {
      std::vector<const char*> values;
      values.reserve(params.size());
      for (const Param& p : params) values.push_back(p ? p->c_str() : nullptr);
      PGresult* r = PQexecParams(conn_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                 nullptr, 0);
      const auto status = PQresultStatus(r);
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::string why = PQresultErrorMessage(r);
        PQclear(r);
        throw StoreError("postgres: " + why);
      }
      return Result(r);
    }
    // Rows one at a time, for results too big to hold at once.
    void eachRow(const char* sql, const std::vector<Param>& params,
                 const std::function<void(const Result&)>& row) {
      std::vector<const char*> values;
      values.reserve(params.size());
      for (const Param& p : params) values.push_back(p ? p->c_str() : nullptr);
      if (!PQsendQueryParams(conn_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                             nullptr, 0) ||
          !PQsetSingleRowMode(conn_))
        throw StoreError(std::string("postgres: ") + PQerrorMessage(conn_));
      std::string failure;
      while (PGresult* r = PQgetResult(conn_)) {
        Result result(r);
        const auto status = PQresultStatus(r);
        if (status == PGRES_SINGLE_TUPLE)
          row(result);
        else if (status != PGRES_TUPLES_OK)
          failure = PQresultErrorMessage(r);
      }
      if (!failure.empty()) throw StoreError("postgres: " + failure);
    }

   private:
    Pool& pool_;
    PGconn* conn_ = nullptr;
  };

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<PGconn*> free_;
  std::vector<PGconn*> all_;
};

namespace {

using Lease = PostgresStore::Pool::Lease;

// A transaction on a lease that rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Lease& lease) : lease_(lease) { lease_.exec("BEGIN"); }
  void commit() {
    lease_.exec("COMMIT");
    open_ = false;
  }
  ~Transaction() {
    if (!open_) return;
    try {
      lease_.exec("ROLLBACK");
    } catch (const StoreError&) {
      // The connection is gone; the server drops the transaction with it.
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  Lease& lease_;
  bool open_ = true;
};

void upsertAll(Lease& db, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    db.exec(kUpsertEntry,
            {number(static_cast<int>(e.board)), e.period, e.playerId, number(e.value), number(e.at)});
}

}  // namespace

PostgresStore::PostgresStore(const std::string& conninfo, bool standby, int connections)
    : pool_(std::make_unique<Pool>(conninfo, connections)) {
  if (standby) return;
  Lease db(*pool_);
  Transaction schema(db);
  // Several statements: the simple protocol runs them as one.
  db.exec("SET client_min_messages = warning");
  for (std::string_view rest = kSchema; !rest.empty();) {
    const auto end = rest.find(';');
    const std::string statement(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (statement.find_first_not_of(" \n") != std::string::npos) db.exec(statement.c_str());
  }
  schema.commit();
}

PostgresStore::~PostgresStore() = default;

void PostgresStore::createPlayer(const Player& p) {
  Lease db(*pool_);
  db.exec("INSERT INTO players(id, token_hash, pseudonym, public, store) VALUES($1, $2, $3, $4, $5)",
          {p.id, p.tokenHash, p.pseudonym, p.isPublic ? "true" : "false", p.store});
}

std::optional<Player> PostgresStore::findPlayer(const char* sql, std::string_view value) {
  Lease db(*pool_);
  Result r = db.exec(sql, {std::string(value)});
  if (r.rows() == 0) return std::nullopt;
  return Player{r.text(0, 0), r.text(0, 1), r.text(0, 2), r.text(0, 3) == "t", r.optionalText(0, 4)};
}

std::optional<Player> PostgresStore::playerByToken(std::string_view tokenHash) {
  return findPlayer("SELECT id, token_hash, pseudonym, public, store FROM players WHERE token_hash = $1",
                    tokenHash);
}

std::optional<Player> PostgresStore::player(std::string_view id) {
  return findPlayer("SELECT id, token_hash, pseudonym, public, store FROM players WHERE id = $1", id);
}

void PostgresStore::updatePlayer(const Player& p) {
  Lease db(*pool_);
  db.exec("UPDATE players SET pseudonym = $2, public = $3 WHERE id = $1",
          {p.id, p.pseudonym, p.isPublic ? "true" : "false"});
}

void PostgresStore::deletePlayer(std::string_view id) {
  Lease db(*pool_);
  db.exec("DELETE FROM players WHERE id = $1", {std::string(id)});
}

void PostgresStore::offerTransfer(std::string_view playerId, std::string_view codeHash,
                                  std::int64_t expiresAt) {
  Lease db(*pool_);
  db.exec(
      "INSERT INTO transfers(player_id, code_hash, expires_at) VALUES($1, $2, $3) ON CONFLICT(player_id) "
      "DO UPDATE SET code_hash = excluded.code_hash, expires_at = excluded.expires_at",
      {std::string(playerId), std::string(codeHash), number(expiresAt)});
}

std::optional<Player> PostgresStore::claimTransfer(std::string_view codeHash, std::int64_t now,
                                                   std::string_view tokenHash) {
  Lease db(*pool_);
  Transaction tx(db);
  // Taken and deleted in one statement, so two claims of one code cannot both have it.
  Result taken = db.exec("DELETE FROM transfers WHERE code_hash = $1 AND expires_at > $2 RETURNING player_id",
                         {std::string(codeHash), number(now)});
  if (taken.rows() == 0) return std::nullopt;
  const std::string id = taken.text(0, 0);
  Result r = db.exec(
      "UPDATE players SET token_hash = $2 WHERE id = $1 RETURNING id, token_hash, pseudonym, public, store",
      {id, std::string(tokenHash)});
  tx.commit();
  if (r.rows() == 0) return std::nullopt;
  return Player{r.text(0, 0), r.text(0, 1), r.text(0, 2), r.text(0, 3) == "t", r.optionalText(0, 4)};
}

void PostgresStore::addTicket(const Ticket& t) {
  Lease db(*pool_);
  db.exec(
      "INSERT INTO tickets(run_id, player_id, seed, clock_start, issued_at, expires_at, signature) "
      "VALUES($1, $2, $3, $4, $5, $6, $7)",
      {t.runId, t.playerId, number(t.seed), number(t.clockStart), number(t.issuedAt), number(t.expiresAt),
       t.signature});
}

std::optional<Ticket> PostgresStore::ticket(std::string_view runId) {
  Lease db(*pool_);
  Result r = db.exec(
      "SELECT run_id, player_id, seed, clock_start, issued_at, expires_at, signature FROM tickets WHERE "
      "run_id = $1",
      {std::string(runId)});
  if (r.rows() == 0) return std::nullopt;
  return Ticket{r.text(0, 0),    r.text(0, 1),    static_cast<std::uint32_t>(r.integer(0, 2)),
                r.integer(0, 3), r.integer(0, 4), r.integer(0, 5),
                r.text(0, 6)};
}

std::optional<VerifiedRun> PostgresStore::run(std::string_view runId) {
  Lease db(*pool_);
  Result r = db.exec("SELECT run_id, player_id, journal_digest, score, round, at FROM runs WHERE run_id = $1",
                     {std::string(runId)});
  if (r.rows() == 0) return std::nullopt;
  return VerifiedRun{
      r.text(0, 0),   r.text(0, 1), r.text(0, 2), r.optionalInteger(0, 3), r.optionalInteger(0, 4),
      r.integer(0, 5)};
}

CommitOutcome PostgresStore::commitRun(const RunCommit& c) {
  Lease db(*pool_);
  Transaction transaction(db);
  Result inserted = db.exec(
      "INSERT INTO runs(run_id, player_id, journal_digest, score, round, at) VALUES($1, $2, $3, $4, $5, $6) "
      "ON CONFLICT(run_id) DO NOTHING",
      {c.run.runId, c.run.playerId, c.run.journalDigest, optionalNumber(c.run.score),
       optionalNumber(c.run.round), number(c.run.at)});
  if (inserted.changed() == 0) return CommitOutcome::RunExists;
  Result stored = c.startStore
                      ? db.exec("UPDATE players SET store = $2 WHERE id = $1 AND store = $3",
                                {c.run.playerId, c.endStore, *c.startStore})
                      : db.exec("UPDATE players SET store = $2 WHERE id = $1", {c.run.playerId, c.endStore});
  if (stored.changed() == 0) return CommitOutcome::StartChanged;
  upsertAll(db, c.entries);
  transaction.commit();
  return CommitOutcome::Committed;
}

void PostgresStore::upsertEntries(const std::vector<Entry>& entries) {
  Lease db(*pool_);
  Transaction transaction(db);
  upsertAll(db, entries);
  transaction.commit();
}

void PostgresStore::forEachPublicEntry(Board board, std::string_view period,
                                       const std::function<void(const Entry&)>& visit) {
  Lease db(*pool_);
  Entry e{board, std::string(period), {}, 0, 0};
  db.eachRow(
      "SELECT e.player_id, e.value, e.at FROM entries e JOIN players p ON p.id = e.player_id "
      "WHERE e.board = $1 AND e.period = $2 AND p.public",
      {number(static_cast<int>(board)), std::string(period)}, [&](const Result& r) {
        e.playerId = r.text(0, 0);
        e.value = r.integer(0, 1);
        e.at = r.integer(0, 2);
        visit(e);
      });
}

std::vector<Entry> PostgresStore::entriesOf(std::string_view playerId,
                                            const std::vector<std::string>& periods) {
  Lease db(*pool_);
  Result r = db.exec(
      "SELECT board, period, value, at FROM entries WHERE player_id = $1 AND period = ANY($2::text[])",
      {std::string(playerId), arrayOf(periods)});
  std::vector<Entry> found;
  found.reserve(static_cast<std::size_t>(r.rows()));
  for (int i = 0; i < r.rows(); ++i)
    found.push_back(Entry{static_cast<Board>(r.integer(i, 0)), r.text(i, 1), std::string(playerId),
                          r.integer(i, 2), r.integer(i, 3)});
  return found;
}

std::map<std::string, std::string> PostgresStore::pseudonyms(const std::vector<std::string>& playerIds) {
  Lease db(*pool_);
  Result r = db.exec("SELECT id, pseudonym FROM players WHERE id = ANY($1::text[])", {arrayOf(playerIds)});
  std::map<std::string, std::string> names;
  for (int i = 0; i < r.rows(); ++i) names.emplace(r.text(i, 0), r.text(i, 1));
  return names;
}

}  // namespace server
