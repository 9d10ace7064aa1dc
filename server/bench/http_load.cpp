/*
 * Fills a store with seeded players plus a few whose tokens are kept, starts a server process over
 * that data and prints how it answers under load. The tokens travel in one list from the filling
 * step to both loads, since a signed-in request needs a token and the store receives just its
 * digest. Client threads time their own requests and merge them into a shared Timings, printed
 * once they are joined. The order matters: the store is closed before the server starts, and the
 * first read, which builds the ranks, is timed apart from the rest.
 */
#include "server/bench/http_load.h"

#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/json.h"
#include "server/bench/measuring.h"
#include "server/bench/seeding.h"
#include "server/service/secrets.h"
#include "server/store/postgres_store.h"
#include "server/store/sqlite_store.h"
#include "server/tests/journal_maker.h"
#include "server/tests/server_process.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Known {
  std::string id, token;
};

// Players whose tokens the load knows (the seeded ones have none), each with an entry near the
// middle of the board so around-me has neighbours on both sides.
std::vector<Known> addKnownPlayers(server::Store& store, std::int64_t seeded, int count) {
  std::vector<Known> known;
  std::vector<server::Entry> entries;
  for (int i = 0; i < count; ++i) {
    const std::string token = server::randomHex(32);
    // Continues the seeded numbering so no id collides: after 1000000 seeded players, 64 known
    // ones get the ids of 1000001 to 1000064.
    const std::string id = seededId(seeded + 1 + i);
    store.createPlayer(server::Player{id, server::digestHex(token), "Load " + std::to_string(i), true, {}});
    entries.push_back(server::Entry{server::Board::Score, "all", id, 500000 + i, 1798927200});
    known.push_back(Known{id, token});
  }
  store.upsertEntries(entries);
  return known;
}

struct Timings {
  // Guards milliseconds alone; failed is atomic because the client threads raise it directly from
  // their loops.
  std::mutex mutex;
  std::vector<double> milliseconds;
  std::atomic<int> failed{0};
  void add(const std::vector<double>& more) {
    std::lock_guard lock(mutex);
    milliseconds.insert(milliseconds.end(), more.begin(), more.end());
  }
  // Takes no lock, so it is called after the threads that add have been joined. Failed requests
  // count in the total and the percentiles too, as callers record the time before they look at the
  // status.
  void print(const char* what, double seconds) {
    std::printf("    %-12s %7zu requests  %8.0f/s  p50 %7.3f  p99 %7.3f ms  failed %d\n", what,
                milliseconds.size(), static_cast<double>(milliseconds.size()) / seconds,
                percentile(milliseconds, 0.5), percentile(milliseconds, 0.99), failed.load());
  }
};

httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

// Clients that each keep one connection and alternate the top 100 and the around-me page until
// the time is up.
void readLoad(int port, const std::vector<Known>& known, const HttpLoadOptions& o) {
  Timings top, around;
  const auto end = Clock::now() + std::chrono::duration<double>(o.seconds);
  std::vector<std::thread> clients;
  clients.reserve(static_cast<std::size_t>(o.clients));
  for (int c = 0; c < o.clients; ++c)
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      // Kept per thread and merged once at the end, so waiting for the shared lock does not
      // disturb the requests being timed.
      std::vector<double> mineTop, mineAround;
      // Each client strides through the players from its own offset: of 8 clients, client 3 takes
      // 3, 11, 19 and so on, wrapped by the modulo below. The time is checked before each pair of
      // requests, so a pair once begun is finished and counted.
      for (std::size_t i = static_cast<std::size_t>(c); Clock::now() < end;
           i += static_cast<std::size_t>(o.clients)) {
        auto start = Clock::now();
        auto r = client.Get("/v1/boards/score?limit=100");
        mineTop.push_back(millisecondsSince(start));
        if (!r || r->status != 200) ++top.failed;
        start = Clock::now();
        r = client.Get("/v1/boards/score/around?n=5", bearer(known[i % known.size()].token));
        mineAround.push_back(millisecondsSince(start));
        if (!r || r->status != 200) ++around.failed;
      }
      top.add(mineTop);
      around.add(mineAround);
    });
  for (auto& t : clients) t.join();
  top.print("top-100", o.seconds);
  around.print("around-me", o.seconds);
}

// Tickets for some of the known players, their runs played by the bot, the play time waited out,
// then every journal sent at once: verified runs per second through the API.
void runLoad(int port, const std::vector<Known>& known, const HttpLoadOptions& o) {
  struct Run {
    std::string runId, token, journal;
  };
  std::vector<Run> runs;
  auto playable = std::chrono::system_clock::now();
  httplib::Client client("127.0.0.1", port);
  for (int i = 0; i < o.runs; ++i) {
    const Known& player = known[static_cast<std::size_t>(i) % known.size()];
    auto r = client.Post("/v1/runs", bearer(player.token), "", "application/json");
    auto ticket = r && r->status == 201 ? eng::Json::parse(r->body) : std::nullopt;
    // One missing ticket (no connection, a status other than 201 or unreadable JSON) ends the
    // whole run load before a journal is sent.
    if (!ticket) {
      std::printf("    runs: no ticket\n");
      return;
    }
    const auto issued = static_cast<std::int64_t>(ticket->get("issuedAt").asNumber());
    auto made = server_test::makeJournal(static_cast<std::uint32_t>(ticket->get("seed").asNumber()), issued);
    // Keeps the latest moment at which a run could have been played at 60 frames a second, plus a
    // second's margin: 1800 frames give 30000 + 1000 ms, so 31 s after the ticket was issued. The
    // system clock is used because issuedAt counts Unix seconds.
    playable = std::max(playable, std::chrono::system_clock::time_point{std::chrono::seconds(issued)} +
                                      std::chrono::milliseconds(made.frames * 1000 / 60 + 1000));
    runs.push_back(Run{ticket->get("runId").asString(), player.token, std::move(made.text)});
  }
  std::this_thread::sleep_until(playable);
  Timings sent;
  std::atomic<std::size_t> next{0};
  const auto start = Clock::now();
  std::vector<std::thread> clients;
  for (int c = 0; c < o.clients; ++c)
    clients.emplace_back([&] {
      httplib::Client mine("127.0.0.1", port);
      mine.set_keep_alive(true);
      mine.set_tcp_nodelay(true);
      mine.set_read_timeout(120, 0);
      std::vector<double> times;
      // The shared counter hands each run to exactly one client. Every client stops at its first
      // index past the end, so 16 runs and 8 clients leave the counter at 24.
      for (std::size_t i = next++; i < runs.size(); i = next++) {
        const auto at = Clock::now();
        auto r = mine.Put("/v1/runs/" + runs[i].runId + "/journal", bearer(runs[i].token), runs[i].journal,
                          "text/plain");
        times.push_back(millisecondsSince(at));
        if (!r || r->status != 200) ++sent.failed;
      }
      sent.add(times);
    });
  for (auto& t : clients) t.join();
  sent.print("runs sent", millisecondsSince(start) / 1000);
}

}  // namespace

void httpLoad(const HttpLoadOptions& o) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("talverin-http-load-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // All the load comes from one loopback address and a few players, so the default rate limits
  // would answer 429 and the bench would measure those refusals.
  std::vector<std::string> serverArgs = {"--threads",      std::to_string(o.serverThreads),
                                         "--address-rate", "1000000000",
                                         "--player-rate",  "1000000000"};
  std::vector<Known> known;
  {
    // This scope closes the bench's own store before the server opens the same data.
    std::unique_ptr<server::Store> store;
    if (o.postgres.empty()) {
      const std::string path = (folder / "boards.sqlite").string();
      store = std::make_unique<server::SqliteStore>(path);
      // Seeding only inserts rows, so the store is opened first to have the tables in place.
      seedSqlite(path, 1, o.players);
    } else {
      store = std::make_unique<server::PostgresStore>(o.postgres, false, 1);
      clearPostgres(o.postgres);
      // Ranks kept in Redis outlive a server, so those of an earlier bench are emptied along with
      // the tables.
      clearRedis(o.redis);
      seedPostgres(o.postgres, 1, o.players);
      serverArgs.insert(serverArgs.end(), {"--postgres", o.postgres, "--redis", o.redis});
    }
    known = addKnownPlayers(*store, o.players, 64);
  }
  ::setenv("TALVERIN_SERVER", o.server.c_str(), 1);
  server_test::ServerProcess server(folder.string(), serverArgs);
  std::printf("http %s: %lld players, %d server threads, %d clients on one connection each\n",
              o.postgres.empty() ? "sqlite+memory" : "postgres+redis", static_cast<long long>(o.players),
              o.serverThreads, o.clients);
  // The first read builds the ranks from the store.
  httplib::Client first("127.0.0.1", server.port());
  first.set_read_timeout(120, 0);
  const auto start = Clock::now();
  // One row keeps the answer small, so the time printed is nearly all the building of the ranks.
  first.Get("/v1/boards/score?limit=1");
  std::printf("    first read (ranks built) %.2f s\n", millisecondsSince(start) / 1000);
  readLoad(server.port(), known, o);
  if (o.runs > 0) runLoad(server.port(), known, o);
  std::fflush(stdout);
  std::filesystem::remove_all(folder);
}

}  // namespace bench
