/*
 * Runs the store's calls as prepared SQL on a single SQLite connection. A call takes mutex_, then
 * makes a Query, which borrows the statement cached in Db under its SQL text and hands it back
 * reset when it goes out of scope. Column values are copied out while the lock is held. Calls that
 * make several writes put a Transaction around their queries, so leaving without commit() undoes
 * them all. Failures while preparing, binding or stepping surface as StoreError.
 */
#include "server/store/sqlite_store.h"

#include <sqlite3.h>

#include <unordered_map>

namespace server {

namespace {

// Run on every open, so each statement has to be harmless on a file that already has its tables.
// SQLite keeps foreign_keys per connection: without that line the ON DELETE CASCADE clauses would
// do nothing and deletePlayer would leave rows behind.
constexpr const char* kSchema = R"(
PRAGMA journal_mode=WAL;
PRAGMA synchronous=NORMAL;
PRAGMA foreign_keys=ON;
CREATE TABLE IF NOT EXISTS players(
  id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, pseudonym TEXT NOT NULL,
  public INTEGER NOT NULL DEFAULT 0, store TEXT);
CREATE TABLE IF NOT EXISTS tickets(
  run_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  seed INTEGER NOT NULL, clock_start INTEGER NOT NULL, issued_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL, signature TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS tickets_by_player ON tickets(player_id);
CREATE INDEX IF NOT EXISTS tickets_by_expiry ON tickets(expires_at);
CREATE TABLE IF NOT EXISTS runs(
  run_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  journal_digest TEXT NOT NULL, score INTEGER, round INTEGER, at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS runs_by_player ON runs(player_id);
CREATE TABLE IF NOT EXISTS entries(
  board INTEGER NOT NULL, period TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  value INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY(board, period, player_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS entries_by_player ON entries(player_id);
CREATE TABLE IF NOT EXISTS transfers(
  player_id TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE,
  code_hash TEXT NOT NULL UNIQUE, expires_at INTEGER NOT NULL);
)";

// Keeps the better entry, and on equal values the earlier one. With 500 at time 100 stored, 500 at
// 90 replaces it, while 500 at 120 or 400 at any time changes nothing and raises no error.
constexpr const char* kUpsertEntry =
    "INSERT INTO entries(board, period, player_id, value, at) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(board, period, player_id) DO UPDATE SET value = excluded.value, at = excluded.at "
    "WHERE excluded.value > entries.value OR (excluded.value = entries.value AND excluded.at < entries.at)";

}  // namespace

// The connection and its prepared statements, made once each.
struct SqliteStore::Db {
  sqlite3* handle = nullptr;
  // Keyed by the SQL text, so two calls with the same text share one statement.
  std::unordered_map<std::string, sqlite3_stmt*> statements;

  [[noreturn]] void fail(const std::string& what) const {
    throw StoreError("sqlite: " + what + ": " + (handle ? sqlite3_errmsg(handle) : "no connection"));
  }
  void exec(const char* sql) {
    // SQLite allocates the message, so it is copied and freed before the throw.
    char* message = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
      std::string why = message ? message : "unknown";
      sqlite3_free(message);
      throw StoreError("sqlite: " + why);
    }
  }
  ~Db() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(handle);
  }
};

namespace {

// One use of a prepared statement: binds, steps, and resets it when done.
class Query {
 public:
  // Two live Query objects must not use the same SQL text, as they would share bindings and
  // position.
  Query(SqliteStore::Db& db, const char* sql) : db_(db.handle) {
    // A reference into the map, so the prepare below fills the cache directly. A failed prepare
    // leaves the slot null and the next use tries again.
    auto& slot = db.statements[sql];
    if (!slot && sqlite3_prepare_v2(db_, sql, -1, &slot, nullptr) != SQLITE_OK)
      throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    statement_ = slot;
  }
  // The reset ends any read left half way, as after a lookup that takes one row. Clearing the
  // bindings keeps this use's values out of the next one.
  ~Query() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& bind(int i, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the step.
    // The length is passed because a view need not end in a zero byte.
    check(sqlite3_bind_text(statement_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Query& bind(int i, std::int64_t v) {
    check(sqlite3_bind_int64(statement_, i, v));
    return *this;
  }
  // An empty optional is stored as NULL, which optionalInteger turns back into an empty optional,
  // so a missing score stays distinct from 0.
  Query& bindMaybe(int i, const std::optional<std::int64_t>& v) {
    check(v ? sqlite3_bind_int64(statement_, i, *v) : sqlite3_bind_null(statement_, i));
    return *this;
  }
  Query& bindMaybe(int i, const std::optional<std::string>& v) {
    return v ? bind(i, std::string_view(*v)) : bindNull(i);
  }
  Query& bindNull(int i) {
    check(sqlite3_bind_null(statement_, i));
    return *this;
  }
  // True while there is a row.
  bool step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    // Anything but a row or the end throws here, including a broken UNIQUE or foreign key rule.
    if (rc != SQLITE_DONE) check(rc);
    return false;
  }
  void run() { step(); }
  // Rows changed by the connection's latest INSERT, UPDATE or DELETE, without cascaded ones. Read
  // it before another write runs.
  int changes() const { return sqlite3_changes(db_); }
  std::string text(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value. The pointer
    // lasts only until the next step or reset, hence the copy; NULL becomes an empty string.
    const auto* p = sqlite3_column_text(statement_, column);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
             : std::string();
  }
  std::optional<std::string> optionalText(int column) const {
    // The type is asked first, because it is no longer dependable once the value has been
    // converted.
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    return text(column);
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::optional<std::int64_t> optionalInteger(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    return integer(column);
  }

 private:
  void check(int rc) const {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
      throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// A write transaction that rolls back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so a transaction that reads before it writes
  // cannot find another writer in its way half way through.
  explicit Transaction(SqliteStore::Db& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }
  void commit() {
    db_.exec("COMMIT");
    // Reached only if COMMIT succeeded; if it threw, the destructor still rolls back.
    open_ = false;
  }
  ~Transaction() {
    // Calls SQLite directly because db_.exec can throw, and a throw from a destructor during
    // unwinding would end the process.
    if (open_) sqlite3_exec(db_.handle, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  SqliteStore::Db& db_;
  bool open_ = true;
};

}  // namespace

SqliteStore::SqliteStore(const std::string& path) : db_(std::make_unique<Db>()) {
  // NOMUTEX turns off SQLite's own lock on the connection, which leaves mutex_ as the only thing
  // keeping threads apart. If opening fails, db_ is already built, so its destructor closes the
  // handle.
  if (sqlite3_open_v2(path.c_str(), &db_->handle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    db_->fail("cannot open " + path);
  // Set before the schema runs, so that it too waits up to 5000 ms for a lock held by another
  // connection.
  sqlite3_busy_timeout(db_->handle, 5000);
  db_->exec(kSchema);
}

// Defined here because unique_ptr needs the complete Db to delete it.
SqliteStore::~SqliteStore() = default;

void SqliteStore::createPlayer(const Player& p) {
  std::lock_guard lock(mutex_);
  // An id or token hash already in the table breaks a uniqueness rule and throws.
  Query q(*db_, "INSERT INTO players(id, token_hash, pseudonym, public, store) VALUES(?1, ?2, ?3, ?4, ?5)");
  q.bind(1, p.id)
      .bind(2, p.tokenHash)
      .bind(3, p.pseudonym)
      .bind(4, std::int64_t{p.isPublic})
      .bindMaybe(5, p.store)
      .run();
}

// The SQL must take one parameter and select the five columns in the order Player declares them.
// It locks mutex_ itself, so callers must not hold it.
std::optional<Player> SqliteStore::findPlayer(const char* sql, std::string_view value) {
  std::lock_guard lock(mutex_);
  Query q(*db_, sql);
  q.bind(1, value);
  if (!q.step()) return std::nullopt;
  return Player{q.text(0), q.text(1), q.text(2), q.integer(3) != 0, q.optionalText(4)};
}

std::optional<Player> SqliteStore::playerByToken(std::string_view tokenHash) {
  return findPlayer("SELECT id, token_hash, pseudonym, public, store FROM players WHERE token_hash = ?1",
                    tokenHash);
}

std::optional<Player> SqliteStore::player(std::string_view id) {
  return findPlayer("SELECT id, token_hash, pseudonym, public, store FROM players WHERE id = ?1", id);
}

void SqliteStore::updatePlayer(const Player& p) {
  std::lock_guard lock(mutex_);
  // Leaves token_hash and store alone, so an older copy of the player cannot undo a claimTransfer
  // or commitRun. An unknown id changes no row and is no error.
  Query q(*db_, "UPDATE players SET pseudonym = ?2, public = ?3 WHERE id = ?1");
  q.bind(1, p.id).bind(2, p.pseudonym).bind(3, std::int64_t{p.isPublic}).run();
}

void SqliteStore::deletePlayer(std::string_view id) {
  std::lock_guard lock(mutex_);
  // The one delete is enough: tickets, runs, entries and transfers follow by cascade.
  Query q(*db_, "DELETE FROM players WHERE id = ?1");
  q.bind(1, id).run();
}

void SqliteStore::offerTransfer(std::string_view playerId, std::string_view codeHash,
                                std::int64_t expiresAt) {
  std::lock_guard lock(mutex_);
  // A second offer overwrites the player's row, so the earlier code stops matching. An unknown
  // player fails the foreign key and throws.
  Query q(*db_,
          "INSERT INTO transfers(player_id, code_hash, expires_at) VALUES(?1, ?2, ?3) ON CONFLICT(player_id) "
          "DO UPDATE SET code_hash = excluded.code_hash, expires_at = excluded.expires_at");
  q.bind(1, playerId).bind(2, codeHash).bind(3, expiresAt).run();
}

std::optional<Player> SqliteStore::claimTransfer(std::string_view codeHash, std::int64_t now,
                                                 std::string_view tokenHash) {
  std::optional<std::string> id;
  {
    std::lock_guard lock(mutex_);
    Transaction tx(*db_);
    {
      // A code is good strictly before its expiry: with expires_at 1000 it can be claimed at 999
      // but not at 1000.
      Query find(*db_, "SELECT player_id FROM transfers WHERE code_hash = ?1 AND expires_at > ?2");
      find.bind(1, codeHash).bind(2, now);
      if (!find.step()) return std::nullopt;
      id = find.text(0);
    }
    Query(*db_, "DELETE FROM transfers WHERE player_id = ?1").bind(1, *id).run();
    Query(*db_, "UPDATE players SET token_hash = ?2 WHERE id = ?1").bind(1, *id).bind(2, tokenHash).run();
    tx.commit();
  }
  return player(*id);
}

void SqliteStore::addTicket(const Ticket& t) {
  std::lock_guard lock(mutex_);
  Query q(*db_,
          "INSERT INTO tickets(run_id, player_id, seed, clock_start, issued_at, expires_at, signature) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  // The unsigned seed is widened to 64 bits, so 4000000000 is stored as a positive number and
  // ticket() can narrow it back unchanged.
  q.bind(1, t.runId).bind(2, t.playerId).bind(3, std::int64_t{t.seed}).bind(4, t.clockStart);
  q.bind(5, t.issuedAt).bind(6, t.expiresAt).bind(7, t.signature).run();
}

std::optional<Ticket> SqliteStore::ticket(std::string_view runId) {
  std::lock_guard lock(mutex_);
  Query q(*db_,
          "SELECT run_id, player_id, seed, clock_start, issued_at, expires_at, signature FROM tickets "
          "WHERE run_id = ?1");
  q.bind(1, runId);
  if (!q.step()) return std::nullopt;
  return Ticket{q.text(0),    q.text(1), static_cast<std::uint32_t>(q.integer(2)), q.integer(3), q.integer(4),
                q.integer(5), q.text(6)};
}

std::int64_t SqliteStore::deleteExpiredTickets(std::int64_t before) {
  std::lock_guard lock(mutex_);
  // Strictly before: with 1000 given, a ticket expiring at 999 goes and one expiring at 1000
  // stays.
  Query q(*db_, "DELETE FROM tickets WHERE expires_at < ?1");
  q.bind(1, before).run();
  return q.changes();
}

std::optional<VerifiedRun> SqliteStore::run(std::string_view runId) {
  std::lock_guard lock(mutex_);
  Query q(*db_, "SELECT run_id, player_id, journal_digest, score, round, at FROM runs WHERE run_id = ?1");
  q.bind(1, runId);
  if (!q.step()) return std::nullopt;
  return VerifiedRun{q.text(0),   q.text(1), q.text(2), q.optionalInteger(3), q.optionalInteger(4),
                     q.integer(5)};
}

// The early returns below leave before commit(), so the rollback also removes the run just
// inserted and its id stays free for another try.
CommitOutcome SqliteStore::commitRun(const RunCommit& c) {
  std::lock_guard lock(mutex_);
  Transaction transaction(*db_);
  {
    Query q(*db_,
            "INSERT INTO runs(run_id, player_id, journal_digest, score, round, at) VALUES(?1, ?2, ?3, ?4, "
            "?5, ?6) "
            "ON CONFLICT(run_id) DO NOTHING");
    q.bind(1, c.run.runId).bind(2, c.run.playerId).bind(3, c.run.journalDigest);
    q.bindMaybe(4, c.run.score).bindMaybe(5, c.run.round).bind(6, c.run.at).run();
    // No row changed means the run id was there already; the stored run is left as it was.
    if (q.changes() == 0) return CommitOutcome::RunExists;
  }
  {
    // With a start store the update doubles as the check that it is still current. A player whose
    // store is NULL never equals ?3, so that also gives StartChanged.
    Query q(*db_, c.startStore ? "UPDATE players SET store = ?2 WHERE id = ?1 AND store = ?3"
                               : "UPDATE players SET store = ?2 WHERE id = ?1");
    q.bind(1, c.run.playerId).bind(2, c.endStore);
    // The shorter statement has no ?3, and binding one there would throw.
    if (c.startStore) q.bind(3, *c.startStore);
    q.run();
    if (q.changes() == 0) return CommitOutcome::StartChanged;
  }
  for (const Entry& e : c.entries) {
    Query q(*db_, kUpsertEntry);
    q.bind(1, std::int64_t{static_cast<int>(e.board)}).bind(2, e.period).bind(3, e.playerId);
    q.bind(4, e.value).bind(5, e.at).run();
  }
  transaction.commit();
  return CommitOutcome::Committed;
}

void SqliteStore::upsertEntries(const std::vector<Entry>& entries) {
  std::lock_guard lock(mutex_);
  // One entry that fails, such as one for an unknown player, undoes the whole batch.
  Transaction transaction(*db_);
  for (const Entry& e : entries) {
    Query q(*db_, kUpsertEntry);
    q.bind(1, std::int64_t{static_cast<int>(e.board)}).bind(2, e.period).bind(3, e.playerId);
    q.bind(4, e.value).bind(5, e.at).run();
  }
  transaction.commit();
}

void SqliteStore::forEachPublicEntry(Board board, std::string_view period,
                                     const std::function<void(const Entry&)>& visit) {
  // Held while visit runs, so visit must not call back into this store or it would deadlock.
  std::lock_guard lock(mutex_);
  Query q(*db_,
          "SELECT e.player_id, e.value, e.at FROM entries e JOIN players p ON p.id = e.player_id "
          "WHERE e.board = ?1 AND e.period = ?2 AND p.public = 1");
  q.bind(1, std::int64_t{static_cast<int>(board)}).bind(2, period);
  // One Entry is reused for all rows, so visit has to copy whatever it keeps.
  Entry e{board, std::string(period), {}, 0, 0};
  while (q.step()) {
    e.playerId = q.text(0);
    e.value = q.integer(1);
    e.at = q.integer(2);
    visit(e);
  }
}

std::vector<Entry> SqliteStore::entriesOf(std::string_view playerId,
                                          const std::vector<std::string>& periods) {
  std::lock_guard lock(mutex_);
  std::vector<Entry> found;
  // Results follow the order of periods, and a period listed twice gives its entries twice.
  for (const std::string& period : periods) {
    Query q(*db_, "SELECT board, value, at FROM entries WHERE player_id = ?1 AND period = ?2");
    q.bind(1, playerId).bind(2, period);
    while (q.step())
      found.push_back(
          Entry{static_cast<Board>(q.integer(0)), period, std::string(playerId), q.integer(1), q.integer(2)});
  }
  return found;
}

std::map<std::string, std::string> SqliteStore::pseudonyms(const std::vector<std::string>& playerIds) {
  std::lock_guard lock(mutex_);
  std::map<std::string, std::string> names;
  for (const std::string& id : playerIds) {
    Query q(*db_, "SELECT pseudonym FROM players WHERE id = ?1");
    q.bind(1, id);
    // Unknown ids are simply absent from the map, and a repeated id is kept once.
    if (q.step()) names.emplace(id, q.text(0));
  }
  return names;
}

}  // namespace server
