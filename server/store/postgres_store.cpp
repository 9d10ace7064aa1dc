/*
 * Keeps players, tickets, runs, entries and transfer codes in PostgreSQL through libpq. A store
 * call takes a Lease, waiting until the pool has a free connection, and runs constant SQL that is
 * prepared there on first use. Rows come back in a Result that frees itself, and failures are
 * thrown as StoreError or the derived Refused, which carries the SQLSTATE. Statements outside a
 * Transaction commit by themselves; the multi-step run commit therefore lives in one SQL function.
 */
#include "server/store/postgres_store.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace server {

namespace {

// Made on the primary under an advisory lock, so several processes may start at once. The entries
// leave room in each page, so a better value is written in place without touching the indexes.
constexpr const char* kSchema[] = {
    "SELECT pg_advisory_xact_lock(7231031)",
    R"(CREATE TABLE IF NOT EXISTS players(
  id text PRIMARY KEY, token_hash text NOT NULL UNIQUE, pseudonym text NOT NULL,
  public boolean NOT NULL DEFAULT false, store text))",
    R"(CREATE TABLE IF NOT EXISTS tickets(
  run_id text PRIMARY KEY, player_id text NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  seed bigint NOT NULL, clock_start bigint NOT NULL, issued_at bigint NOT NULL,
  expires_at bigint NOT NULL, signature text NOT NULL))",
    "CREATE INDEX IF NOT EXISTS tickets_by_player ON tickets(player_id)",
    "CREATE INDEX IF NOT EXISTS tickets_by_expiry ON tickets(expires_at)",
    R"(CREATE TABLE IF NOT EXISTS runs(
  run_id text PRIMARY KEY, player_id text NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  journal_digest text NOT NULL, score bigint, round bigint, at bigint NOT NULL))",
    "CREATE INDEX IF NOT EXISTS runs_by_player ON runs(player_id)",
    R"(CREATE TABLE IF NOT EXISTS entries(
  board smallint NOT NULL, period text NOT NULL,
  player_id text NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  value bigint NOT NULL, at bigint NOT NULL, PRIMARY KEY(board, period, player_id))
  WITH (fillfactor = 80))",
    "CREATE INDEX IF NOT EXISTS entries_by_player ON entries(player_id)",
    R"(CREATE TABLE IF NOT EXISTS transfers(
  player_id text PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE,
  code_hash text NOT NULL UNIQUE, expires_at bigint NOT NULL))",
    // Entries kept where they beat the player's: one statement for any number of them (the best of
    // each key when one comes more than once). PL/pgSQL keeps the statement's plan for the session.
    R"(CREATE OR REPLACE FUNCTION upsert_entries(
  boards smallint[], periods text[], player_ids text[], bests bigint[], ats bigint[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO entries AS old(board, period, player_id, value, at)
  SELECT DISTINCT ON (1, 2, 3) e.board, e.period, e.player_id, e.value, e.at
  FROM unnest(boards, periods, player_ids, bests, ats) AS e(board, period, player_id, value, at)
  ORDER BY 1, 2, 3, 4 DESC, 5
  ON CONFLICT(board, period, player_id) DO UPDATE SET value = excluded.value, at = excluded.at
  WHERE excluded.value > old.value OR (excluded.value = old.value AND excluded.at < old.at);
END
$$)",
    // A verified run in one statement (so one round trip and one transaction): false when the run is
    // there already; the player's store changed since the run's start raises kStartChanged, which
    // undoes the run's row too.
    R"(CREATE OR REPLACE FUNCTION commit_run(
  run text, player text, digest text, run_score bigint, run_round bigint, run_at bigint,
  end_store text, from_start boolean, start_store text,
  boards smallint[], periods text[], bests bigint[], ats bigint[]) RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO runs(run_id, player_id, journal_digest, score, round, at)
  VALUES(run, player, digest, run_score, run_round, run_at) ON CONFLICT(run_id) DO NOTHING;
  IF NOT FOUND THEN RETURN false; END IF;
  UPDATE players SET store = end_store WHERE id = player AND (NOT from_start OR store = start_store);
  IF NOT FOUND THEN RAISE EXCEPTION 'the start store changed' USING ERRCODE = 'TV001'; END IF;
  PERFORM upsert_entries(boards, periods, array_fill(player, ARRAY[cardinality(boards)]), bests, ats);
  RETURN true;
END
$$)",
};

// Must stay the same as the ERRCODE raised in commit_run: commitRun knows a changed store by this
// code alone and rethrows other errors.
constexpr const char* kStartChanged = "TV001";

using Param = std::optional<std::string>;

// A statement the server refused, with its SQLSTATE.
struct Refused : StoreError {
  Refused(const std::string& why, std::string code)
      : StoreError("postgres: " + why), state(std::move(code)) {}
  // Empty when libpq has no code to give, as when the connection is lost before the server
  // answers.
  std::string state;
};

// A result that clears itself.
class Result {
 public:
  // Takes ownership of the result. Copying is deleted because two owners would clear it twice.
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  int rows() const { return PQntuples(r_); }
  // A NULL column reads as an empty string here and as 0 in integer(), so columns that may be NULL
  // go through the optional forms.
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
  // libpq gives the count as text, empty for statements that have none, which atoi turns into 0.
  int changed() const { return std::atoi(PQcmdTuples(r_)); }

 private:
  PGresult* r_;
};

std::string number(std::int64_t v) { return std::to_string(v); }
Param optionalNumber(const std::optional<std::int64_t>& v) { return v ? Param(number(*v)) : std::nullopt; }

// An array literal: {"a","b"} (quotes and backslashes escaped).
std::string arrayOf(const std::vector<std::string>& items) {
  // Quoting each item, numbers too, keeps commas, braces and the word NULL literal, and lets an
  // empty string through. The items a and b"c give {"a","b\"c"}; no items give {}. A size above 1
  // means an item already follows the brace.
  std::string text = "{";
  for (const std::string& item : items) {
    text += text.size() > 1 ? ",\"" : "\"";
    for (char c : item) {
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text + "}";
}

// The entries as the arrays upsert_entries and commit_run take: boards, periods, players, values, times.
struct EntryArrays {
  // Position i in all five belongs to the same entry, and unnest pairs them up again by position.
  // commitRun leaves out players, since commit_run fills that array with the run's one player.
  std::vector<std::string> boards, periods, players, values, ats;
  explicit EntryArrays(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
      // The enum's number is what the table stores, so renumbering Board would give existing rows
      // another meaning.
      boards.push_back(number(static_cast<int>(e.board)));
      periods.push_back(e.period);
      players.push_back(e.playerId);
      values.push_back(number(e.value));
      ats.push_back(number(e.at));
    }
  }
};

}  // namespace

// Owns a fixed set of connections and lends them out one lease at a time. connections_ keeps them
// alive, free_ points at those not lent; the mutex guards free_. Leases must end before the pool
// does, as they give their connection back to it.
class PostgresStore::Pool {
 public:
  // Opens all connections at once, so an unreachable database shows at start and not at the first
  // request.
  Pool(const std::string& conninfo, int size) {
    for (int i = 0; i < size; ++i) {
      PGconn* c = PQconnectdb(conninfo.c_str());
      if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it. A
        // failed connect still returns an object that has to be finished.
        std::string why = PQerrorMessage(c);
        PQfinish(c);
        throw StoreError("postgres: cannot connect: " + why);
      }
      connections_.push_back(std::make_unique<Connection>(c));
      free_.push_back(connections_.back().get());
    }
  }
  ~Pool() {
    for (auto& c : connections_) PQfinish(c->conn);
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // A connection and the statements prepared on it (by their text, named in the order made).
  struct Connection {
    explicit Connection(PGconn* c) : conn(c) {}
    PGconn* conn;
    // The key is the pointer, not the characters it points to. Statements must therefore be
    // literals or other constant text that stays in place; a reused buffer with new SQL would find
    // the old statement. Equal text at two addresses is merely prepared twice.
    std::unordered_map<const char*, std::string> prepared;
  };

  // One connection for as long as the lease lives.
  class Lease {
   public:
    explicit Lease(Pool& pool) : pool_(pool) {
      std::unique_lock lock(pool_.mutex_);
      // Blocks without a time limit until a lease ends. A thread that holds one lease and asks for
      // another can wait on itself when the pool is used up.
      pool_.freed_.wait(lock, [&] { return !pool_.free_.empty(); });
      c_ = pool_.free_.back();
      pool_.free_.pop_back();
      // The status is what libpq last noticed, not a fresh probe: a link that broke while idle
      // fails the next statement, and a later lease then resets it. The outcome of the reset is
      // not looked at here; if it failed, the first statement throws.
      if (PQstatus(c_->conn) != CONNECTION_OK) {
        PQreset(c_->conn);
        c_->prepared.clear();  // a new session has none
      }
    }
    ~Lease() {
      // The connection goes back under the lock and one waiter is woken, as one connection can
      // serve one of them.
      std::lock_guard lock(pool_.mutex_);
      pool_.free_.push_back(c_);
      pool_.freed_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // Runs a statement of constant text, prepared on this connection the first time.
    Result exec(const char* sql, const std::vector<Param>& params = {}) {
      const std::string& name = statement(sql, static_cast<int>(params.size()));
      // These pointers lead into params, which has to outlive the call. The trailing 0 asks for
      // results as text, which is what Result parses.
      const auto values = pointers(params);
      return check(PQexecPrepared(c_->conn, name.c_str(), static_cast<int>(values.size()), values.data(),
                                  nullptr, nullptr, 0));
    }
    // Rows one at a time, for results too big to hold at once.
    void eachRow(const char* sql, const std::vector<Param>& params,
                 const std::function<void(const Result&)>& row) {
      const std::string& name = statement(sql, static_cast<int>(params.size()));
      const auto values = pointers(params);
      // Single-row mode has to be set right after sending and before the first result is fetched,
      // otherwise libpq gathers the whole result in memory.
      if (!PQsendQueryPrepared(c_->conn, name.c_str(), static_cast<int>(values.size()), values.data(),
                               nullptr, nullptr, 0) ||
          !PQsetSingleRowMode(c_->conn))
        throw StoreError(std::string("postgres: ") + PQerrorMessage(c_->conn));
      std::string failure;
      // The connection takes no new command until PQgetResult has returned null. An error is
      // therefore kept and thrown after the loop, so that the next lease finds the connection
      // ready.
      while (PGresult* r = PQgetResult(c_->conn)) {
        Result result(r);
        const auto status = PQresultStatus(r);
        // Each row arrives as its own single-tuple result, and an empty PGRES_TUPLES_OK closes the
        // set. An error can still come after some rows, so the callback may have seen part of the
        // data when eachRow throws.
        if (status == PGRES_SINGLE_TUPLE)
          row(result);
        else if (status != PGRES_TUPLES_OK)
          failure = PQresultErrorMessage(r);
      }
      if (!failure.empty()) throw StoreError("postgres: " + failure);
    }

   private:
    static std::vector<const char*> pointers(const std::vector<Param>& params) {
      std::vector<const char*> values;
      values.reserve(params.size());
      // An absent value becomes a null pointer, which libpq sends as SQL NULL; an empty string
      // stays an empty string.
      for (const Param& p : params) values.push_back(p ? p->c_str() : nullptr);
      return values;
    }
    // Passes a good result on to a Result and turns a bad one into Refused. A null r, which libpq
    // returns when it could not even send, reads as a fatal error and takes its message from the
    // connection. The texts are copied into the exception before PQclear frees them.
    Result check(PGresult* r) {
      const auto status = PQresultStatus(r);
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        Refused refused(r ? PQresultErrorMessage(r) : PQerrorMessage(c_->conn), state ? state : "");
        PQclear(r);
        throw refused;
      }
      return Result(r);
    }
    // Prepares on first use, at the cost of one more round trip, and returns a reference into the
    // map, which stays valid when later statements are added.
    const std::string& statement(const char* sql, int params) {
      auto found = c_->prepared.find(sql);
      if (found != c_->prepared.end()) return found->second;
      // Names run s0, s1, s2 by map size. Clearing the map after a reset starts them again at s0,
      // which fits as the new session has none. If preparing throws, nothing is stored and the
      // name is used for the next try.
      std::string name = "s" + std::to_string(c_->prepared.size());
      check(PQprepare(c_->conn, name.c_str(), sql, params, nullptr));
      return c_->prepared.emplace(sql, std::move(name)).first->second;
    }

    Pool& pool_;
    Connection* c_ = nullptr;
  };

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<Connection*> free_;
};

namespace {

using Lease = PostgresStore::Pool::Lease;

// A transaction on a lease that rolls back unless committed.
class Transaction {
 public:
  // Has to be declared after its lease: locals are destroyed in reverse, so the rollback runs
  // while the connection is still held, not after another thread may have taken it.
  explicit Transaction(Lease& lease) : lease_(lease) { lease_.exec("BEGIN"); }
  void commit() {
    lease_.exec("COMMIT");
    // Reached when COMMIT succeeded; if it throws, open_ stays true and the destructor sends
    // ROLLBACK.
    open_ = false;
  }
  ~Transaction() {
    if (!open_) return;
    // A destructor that throws while another exception is under way would end the program, so the
    // failure stops here.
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

}  // namespace

PostgresStore::PostgresStore(const std::string& conninfo, bool standby, int connections)
    : pool_(std::make_unique<Pool>(conninfo, connections)) {
  // A standby server accepts no writes, so the tables and functions have to come to it from the
  // primary.
  if (standby) return;
  Lease db(*pool_);
  Transaction schema(db);
  // Mutes the notices that IF NOT EXISTS gives for what is there already. LOCAL ends with the
  // transaction, so the pooled connection keeps its usual setting.
  db.exec("SET LOCAL client_min_messages = warning");
  // Order matters: the advisory lock comes first and is held until the commit, players precedes
  // the tables that refer to it, and upsert_entries precedes commit_run, which calls it.
  for (const char* statement : kSchema) db.exec(statement);
  schema.commit();
}

// Defined here because deleting the pool needs the full Pool type, which this file alone defines.
PostgresStore::~PostgresStore() = default;

void PostgresStore::createPlayer(const Player& p) {
  Lease db(*pool_);
  // An id or token hash that is already taken breaks a unique constraint and comes out as Refused.
  db.exec("INSERT INTO players(id, token_hash, pseudonym, public, store) VALUES($1, $2, $3, $4, $5)",
          {p.id, p.tokenHash, p.pseudonym, p.isPublic ? "true" : "false", p.store});
}

// The SQL passed in must select id, token_hash, pseudonym, public and store in that order, as the
// columns are read by position. Booleans arrive as the text t or f.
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

// Writes the pseudonym and the public flag, and leaves the token to claimTransfer and the store to
// commitRun, so a stale Player cannot undo either. An unknown id changes nothing and raises no
// error.
void PostgresStore::updatePlayer(const Player& p) {
  Lease db(*pool_);
  db.exec("UPDATE players SET pseudonym = $2, public = $3 WHERE id = $1",
          {p.id, p.pseudonym, p.isPublic ? "true" : "false"});
}

void PostgresStore::deletePlayer(std::string_view id) {
  Lease db(*pool_);
  // The foreign keys cascade, so the player's tickets, runs, entries and transfer code go in the
  // same statement.
  db.exec("DELETE FROM players WHERE id = $1", {std::string(id)});
}

void PostgresStore::offerTransfer(std::string_view playerId, std::string_view codeHash,
                                  std::int64_t expiresAt) {
  Lease db(*pool_);
  // The player id is the table's primary key, so a new offer replaces the earlier one and its code
  // stops working.
  db.exec(
      "INSERT INTO transfers(player_id, code_hash, expires_at) VALUES($1, $2, $3) ON CONFLICT(player_id) "
      "DO UPDATE SET code_hash = excluded.code_hash, expires_at = excluded.expires_at",
      {std::string(playerId), std::string(codeHash), number(expiresAt)});
}

// Trades a code for a new token: the player's old token hash is overwritten, so the old token no
// longer finds the player. If the update throws, the rollback restores the deleted code. A code
// expiring at 1000 can be claimed at 999 but not at 1000.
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
  // The seed is kept as bigint because an unsigned 32-bit value can exceed the signed integer
  // column type; the cast brings it back unchanged.
  return Ticket{r.text(0, 0),    r.text(0, 1),    static_cast<std::uint32_t>(r.integer(0, 2)),
                r.integer(0, 3), r.integer(0, 4), r.integer(0, 5),
                r.text(0, 6)};
}

std::int64_t PostgresStore::deleteExpiredTickets(std::int64_t before) {
  Lease db(*pool_);
  return db.exec("DELETE FROM tickets WHERE expires_at < $1", {number(before)}).changed();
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

// Sends the run, the new store and the entries as one function call, so they take effect together
// or not at all. A false result means the run id was there already, and nothing was changed.
CommitOutcome PostgresStore::commitRun(const RunCommit& c) {
  Lease db(*pool_);
  const EntryArrays e(c.entries);
  try {
    Result r = db.exec(
        "SELECT commit_run($1, $2, $3, $4, $5, $6, $7, $8, $9, $10::smallint[], $11::text[], "
        "$12::bigint[], $13::bigint[])",
        {c.run.runId, c.run.playerId, c.run.journalDigest, optionalNumber(c.run.score),
         optionalNumber(c.run.round), number(c.run.at), c.endStore, c.startStore ? "true" : "false",
         c.startStore, arrayOf(e.boards), arrayOf(e.periods), arrayOf(e.values), arrayOf(e.ats)});
    return r.text(0, 0) == "t" ? CommitOutcome::Committed : CommitOutcome::RunExists;
  } catch (const Refused& refused) {
    if (refused.state == kStartChanged) return CommitOutcome::StartChanged;
    throw;
  }
}

// A stored 500 made at time 90 gives way to 600, or to 500 made at 80, but stays against 500 made
// at 95. An empty list becomes empty arrays and changes nothing.
void PostgresStore::upsertEntries(const std::vector<Entry>& entries) {
  Lease db(*pool_);
  const EntryArrays e(entries);
  db.exec("SELECT upsert_entries($1::smallint[], $2::text[], $3::text[], $4::bigint[], $5::bigint[])",
          {arrayOf(e.boards), arrayOf(e.periods), arrayOf(e.players), arrayOf(e.values), arrayOf(e.ats)});
}

void PostgresStore::forEachPublicEntry(Board board, std::string_view period,
                                       const std::function<void(const Entry&)>& visit) {
  Lease db(*pool_);
  // One Entry is refilled for each row, so visit must copy what it wants to keep. The lease lasts
  // through the whole walk: a visit that called this store would need a second connection. Rows
  // come in no set order.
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

// Returns what exists: a period without an entry is simply missing from the result, and the order
// is not fixed.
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

// Ids that match no player are missing from the map, so callers must expect gaps. An id given
// twice still yields one row.
std::map<std::string, std::string> PostgresStore::pseudonyms(const std::vector<std::string>& playerIds) {
  Lease db(*pool_);
  Result r = db.exec("SELECT id, pseudonym FROM players WHERE id = ANY($1::text[])", {arrayOf(playerIds)});
  std::map<std::string, std::string> names;
  for (int i = 0; i < r.rows(); ++i) names.emplace(r.text(i, 0), r.text(i, 1));
  return names;
}

}  // namespace server
