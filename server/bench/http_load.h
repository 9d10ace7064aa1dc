// The boards through the real HTTP server on loopback: a talverin-server started on a board of
// seeded players, clients on keep-alive connections asking for the top 100 and the around-me page
// for a while (requests per second, p50 and p99), then a batch of runs played by the bot, their
// play time waited out, sent at once and verified (runs per second through the API).
#pragma once
#include <cstdint>
#include <string>

namespace bench {

struct HttpLoadOptions {
  std::string server;           // the talverin-server program
  std::string postgres, redis;  // empty: SQLite in the server's data folder, ranks in memory
  std::int64_t players = 1000000;
  double seconds = 10;
  int clients = 8;
  int serverThreads = 8;
  int runs = 16;
};

void httpLoad(const HttpLoadOptions& options);

}  // namespace bench
