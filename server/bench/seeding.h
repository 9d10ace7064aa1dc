// Boards filled for the bench straight in SQL (a million players in seconds): players with ids
// 1..N in hex, all public, each with one entry on the all-time score board.
#pragma once
#include <cstdint>
#include <string>

namespace bench {

// Adds the players from..to (inclusive) to the SQLite file or the PostgreSQL database.
void seedSqlite(const std::string& path, std::int64_t from, std::int64_t to);
void seedPostgres(const std::string& conninfo, std::int64_t from, std::int64_t to);
// Empties the PostgreSQL database's tables, and what refers to them (the bench's own database).
void clearPostgres(const std::string& conninfo);
// Empties the Redis (the bench's own).
void clearRedis(const std::string& address);
// The id of seeded player n.
std::string seededId(std::int64_t n);

}  // namespace bench
