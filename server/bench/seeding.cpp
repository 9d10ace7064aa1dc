/*
 * Writes bench players and their entries with bulk SQL, and empties the databases between benches.
 * The row number yields the id in three places, here in C++ and in each database's SQL, and the
 * three must agree for ids built by seededId to follow on from the seeded rows. Failed SQL is
 * thrown as a runtime_error.
 */
#include "server/bench/seeding.h"

#include <hiredis.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

void runPostgres(const std::string& conninfo, const std::string& sql) {
  PGconn* c = PQconnectdb(conninfo.c_str());
  // Several statements in one PQexec form a single transaction, and the result is that of the last
  // one run, so an error in any of them undoes them all and is seen here.
  PGresult* r = PQexec(c, sql.c_str());
  const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
  // Copied before PQfinish, which frees the connection's message.
  const std::string why = PQerrorMessage(c);
  PQclear(r);
  PQfinish(c);
  if (!ok) throw std::runtime_error("postgres: " + why);
}

}  // namespace

std::string seededId(std::int64_t n) {
  // 32 digits and the terminator fit; 255 becomes thirty zeros and "ff".
  char id[40];
  std::snprintf(id, sizeof id, "%032llx", static_cast<unsigned long long>(n));
  return id;
}

void seedSqlite(const std::string& path, std::int64_t from, std::int64_t to) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // A WITH clause belongs to one statement, so it is repeated for each INSERT. From 1 to 3 it
  // yields 1, 2 and 3; the first row comes before any test of the upper bound.
  const std::string range = "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(from) +
                            " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(to) + ") ";
  const std::string sql =
      "BEGIN; " + range +
      "INSERT INTO players(id, token_hash, pseudonym, public) "
      "SELECT printf('%032x', i), printf('%064x', i), 'Player ' || i, 1 FROM n; " +
      range +
      "INSERT INTO entries(board, period, player_id, value, at) "
      "SELECT 0, 'all', printf('%032x', i), abs(random()) % 1000000, 1798927200 + i % 86400 FROM n; "
      "COMMIT;";
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  const std::string why = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("sqlite: " + why);
}

void seedPostgres(const std::string& conninfo, std::int64_t from, std::int64_t to) {
  const std::string series =
      " FROM generate_series(" + std::to_string(from) + ", " + std::to_string(to) + ") i";
  runPostgres(
      conninfo,
      "INSERT INTO players(id, token_hash, pseudonym, public) "
      "SELECT lpad(to_hex(i), 32, '0'), lpad(to_hex(i), 64, '0'), 'Player ' || i, true" +
          series +
          "; INSERT INTO entries(board, period, player_id, value, at) "
          "SELECT 0, 'all', lpad(to_hex(i), 32, '0'), (random() * 1000000)::bigint, 1798927200 + i % 86400" +
          series + "; ANALYZE");
}

void clearPostgres(const std::string& conninfo) {
  runPostgres(conninfo,
              "SET client_min_messages = warning; TRUNCATE players, tickets, runs, entries CASCADE");
}

void clearRedis(const std::string& address) {
  const auto colon = address.rfind(':');
  redisContext* c = redisConnect(address.substr(0, colon).c_str(), std::atoi(address.c_str() + colon + 1));
  if (!c || c->err) throw std::runtime_error("redis: cannot connect to " + address);
  freeReplyObject(redisCommand(c, "FLUSHALL"));
  redisFree(c);
}

}  // namespace bench
