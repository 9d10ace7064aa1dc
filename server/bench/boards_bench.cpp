// talverin-server-bench: the boards' figures, on loopback (scripts/bench-server.sh starts the
// stores and runs it). For each store and board size: one writer's upserts and whole run commits
// per second, and per CPU second of that writer (its thread, and its PostgreSQL backend); eight
// writers' upserts per second; the ranks' build from the store; the top 100 and the around-me
// page (p50, p99, through the service as the API serves them). Then verified runs per second on
// one core.
// With --http, the same through the real HTTP server instead (server/bench/http_load.h), on
// SQLite and, when PostgreSQL and Redis are given, on them.
//   talverin-server-bench [--sizes 10000,100000,1000000] [--postgres CONNINFO] [--redis HOST:PORT]
//   talverin-server-bench --http SERVER [--players N] [--seconds S] [--clients N] [--runs N]
//                         [--postgres CONNINFO --redis HOST:PORT]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/bench/http_load.h"
#include "server/bench/measuring.h"
#include "server/bench/seeding.h"
#include "server/ranks/memory_ranks.h"
#include "server/ranks/redis_ranks.h"
#include "server/service/boards_service.h"
#include "server/service/periods.h"
#include "server/service/secrets.h"
#include "server/store/postgres_store.h"
#include "server/store/sqlite_store.h"
#include "server/verify/replay.h"
#include "tools/bot/lib/bot.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kNow = 1798927200 + 86400;  // a day after the seeded entries
constexpr const char* kWriter = "talverin-bench-writer";

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A verified run's commit for the player: a new run, an end store, and both boards on every span.
server::RunCommit runCommit(const std::string& playerId, std::mt19937_64& random) {
  server::RunCommit c;
  const auto score = static_cast<std::int64_t>(random() % 2000000);
  c.run = server::VerifiedRun{server::randomHex(16), playerId, server::randomHex(32), score, 3, kNow};
  c.endStore = "talverin-prefs 1";
  for (server::Board board : server::kBoards)
    for (server::Span span : server::kSpans)
      c.entries.push_back(server::Entry{board, server::periodOf(span, kNow), playerId,
                                        board == server::Board::Score ? score : 3, kNow});
  return c;
}

struct Setup {
  std::string name;
  std::string postgres;  // empty: SQLite
  std::string redis;     // empty: ranks in memory
};

void measure(const Setup& setup, const std::vector<std::int64_t>& sizes, const std::string& folder) {
  const std::string sqlitePath = folder + "/boards.sqlite";
  std::unique_ptr<server::Store> store;
  if (setup.postgres.empty()) {
    store = std::make_unique<server::SqliteStore>(sqlitePath);
  } else {
    store =
        std::make_unique<server::PostgresStore>(setup.postgres + " application_name=" + kWriter, false, 1);
    bench::clearPostgres(setup.postgres);
  }
  // The writer's CPU: its thread's, and its backend's when the store is PostgreSQL.
  const int backend = setup.postgres.empty() ? 0 : bench::postgresBackend(setup.postgres, kWriter);
  const auto writerCpu = [backend] {
    return bench::threadCpuSeconds() + (backend ? bench::processCpuSeconds(backend) : 0);
  };
  std::mt19937_64 random(7);
  std::int64_t seeded = 0;
  for (std::int64_t size : sizes) {
    auto seedStart = Clock::now();
    if (setup.postgres.empty())
      bench::seedSqlite(sqlitePath, seeded + 1, size);
    else
      bench::seedPostgres(setup.postgres, seeded + 1, size);
    seeded = size;
    const double seedSeconds = since(seedStart);

    // Upserts: one entry in its own transaction, as a verified run writes them.
    constexpr int kUpserts = 3000;
    constexpr int kWriters = 8;
    auto start = Clock::now();
    double cpuStart = writerCpu();
    for (int i = 0; i < kUpserts; ++i) {
      const auto player = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(size)) + 1;
      store->upsertEntries({server::Entry{server::Board::Score, "all", bench::seededId(player),
                                          static_cast<std::int64_t>(random() % 2000000), kNow}});
    }
    const double upsertSeconds = since(start), upsertCpu = writerCpu() - cpuStart;
    // Whole runs as a verified submission commits them: the run, the player's store and an entry on
    // each board and span, in one transaction.
    constexpr int kCommits = 1000;
    start = Clock::now();
    cpuStart = writerCpu();
    for (int i = 0; i < kCommits; ++i) {
      const auto player = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(size)) + 1;
      store->commitRun(runCommit(bench::seededId(player), random));
    }
    const double commitSeconds = since(start), commitCpu = writerCpu() - cpuStart;
    // The same upserts from eight writers at once (PostgreSQL flushes their commits together).
    std::unique_ptr<server::PostgresStore> pooled;
    if (!setup.postgres.empty())
      pooled = std::make_unique<server::PostgresStore>(setup.postgres, false, kWriters);
    server::Store& shared = pooled ? *pooled : *store;
    start = Clock::now();
    std::vector<std::thread> writers;
    writers.reserve(kWriters);
    for (int w = 0; w < kWriters; ++w)
      writers.emplace_back([&, w] {
        std::mt19937_64 own(static_cast<std::uint64_t>(w));
        for (int i = 0; i < kUpserts / kWriters; ++i) {
          const auto player = static_cast<std::int64_t>(own() % static_cast<std::uint64_t>(size)) + 1;
          shared.upsertEntries({server::Entry{server::Board::Score, "all", bench::seededId(player),
                                              static_cast<std::int64_t>(own() % 2000000), kNow}});
        }
      });
    for (auto& t : writers) t.join();
    const double concurrentRate = kUpserts / kWriters * kWriters / since(start);

    // The ranks, built from the store by the first read.
    std::unique_ptr<server::Ranks> ranks;
    if (setup.redis.empty()) {
      ranks = std::make_unique<server::MemoryRanks>();
    } else {
      bench::clearRedis(setup.redis);
      ranks = std::make_unique<server::RedisRanks>(setup.redis);
    }
    server::BoardsService service(*store, *store, *ranks, server::TicketSigner::fromDataDir(folder), {},
                                  [] { return kNow; });
    start = Clock::now();
    service.board(server::Board::Score, server::Span::All, 1, "");
    const double buildSeconds = since(start);

    constexpr int kQueries = 1000;
    std::vector<double> top, around;
    for (int i = 0; i < kQueries; ++i) {
      start = Clock::now();
      service.board(server::Board::Score, server::Span::All, 100, "");
      top.push_back(since(start) * 1000);
      const auto n = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(size)) + 1;
      const server::Player player{bench::seededId(n), "", "", true, std::nullopt};
      start = Clock::now();
      service.around(player, server::Board::Score, server::Span::All, 5);
      around.push_back(since(start) * 1000);
    }
    std::printf(
        "%-16s %8lld  seed %5.1f s  ranks built %5.2f s\n"
        "    one writer: upserts %6.0f/s (%.0f/s per CPU s), run commits %5.0f/s (%.0f/s per CPU s);"
        "  8 writers: upserts %.0f/s\n"
        "    top-100 p50 %.3f p99 %.3f ms  around-me p50 %.3f p99 %.3f ms\n",
        setup.name.c_str(), static_cast<long long>(size), seedSeconds, buildSeconds, kUpserts / upsertSeconds,
        kUpserts / std::max(upsertCpu, 1e-9), kCommits / commitSeconds, kCommits / std::max(commitCpu, 1e-9),
        concurrentRate, bench::percentile(top, 0.5), bench::percentile(top, 0.99),
        bench::percentile(around, 0.5), bench::percentile(around, 0.99));
    std::fflush(stdout);
  }
}

void measureVerification(const std::string& folder) {
  bot::Options options;
  options.runs = 10;
  options.skill = 0.5;
  options.seed = 3;
  options.recordPath = folder + "/journal";
  bot::Session session;
  std::string why;
  {
    bot::Bot player(options);
    player.play(session, &why);
  }
  std::ifstream in(options.recordPath);
  std::stringstream text;
  text << in.rdbuf();
  auto journal = server::readJournal(text.str(), &why);
  if (!journal) {
    std::printf("verification: %s\n", why.c_str());
    return;
  }
  constexpr int kRounds = 3;
  const double start = bench::threadCpuSeconds();
  for (int i = 0; i < kRounds; ++i)
    if (!server::replay(*journal, {}).refusal.empty())
      std::printf("verification: the journal did not verify\n");
  const double cpu = (bench::threadCpuSeconds() - start) / kRounds;
  const double played = *journal->endFrames / 60.0;
  std::printf(
      "verification: a session of %d runs, %.0f s of play, %zu bytes: %.3f s of one core each"
      " = %.0fx real time, %.1f runs/s per core\n",
      options.runs, played, text.str().size(), cpu, played / cpu, options.runs / cpu);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::int64_t> sizes = {10000, 100000, 1000000};
  std::string postgres, redis;
  bench::HttpLoadOptions http;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--postgres") {
      postgres = value;
    } else if (name == "--redis") {
      redis = value;
    } else if (name == "--sizes") {
      sizes.clear();
      std::stringstream list(value);
      for (std::string n; std::getline(list, n, ',');) sizes.push_back(std::stoll(n));
    } else if (name == "--http") {
      http.server = value;
    } else if (name == "--players") {
      http.players = std::stoll(value);
    } else if (name == "--seconds") {
      http.seconds = std::stod(value);
    } else if (name == "--clients") {
      http.clients = std::stoi(value);
    } else if (name == "--runs") {
      http.runs = std::stoi(value);
    }
  }
  if (!http.server.empty()) {
    bench::httpLoad(http);
    if (postgres.empty() || redis.empty()) return 0;
    http.postgres = postgres;
    http.redis = redis;
    bench::httpLoad(http);
    return 0;
  }
  const auto folder =
      std::filesystem::temp_directory_path() / ("talverin-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::vector<Setup> setups = {{"sqlite+memory", "", ""}};
  if (!postgres.empty()) setups.push_back({"postgres+memory", postgres, ""});
  if (!postgres.empty() && !redis.empty()) setups.push_back({"postgres+redis", postgres, redis});
  for (const Setup& setup : setups) measure(setup, sizes, folder.string());
  measureVerification(folder.string());
  std::filesystem::remove_all(folder);
  return 0;
}
