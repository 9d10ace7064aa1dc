// The server as players reach it: over HTTP, from a process of its own, which may be killed at
// any moment without losing a run it acknowledged; and two processes sharing ranks through Redis.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "server/tests/api_client.h"
#include "server/tests/journal_maker.h"
#include "server/tests/server_process.h"

namespace server_test {
namespace {

struct Registered {
  std::string id, token;
};

Registered registerPublic(const ApiClient& api) {
  Reply made = api.call("POST", "/v1/players", "{}");
  EXPECT_EQ(made.status, 201);
  Registered r{made.body.get("playerId").asString(), made.body.get("token").asString()};
  EXPECT_EQ(api.call("PATCH", "/v1/players/me", R"({"public": true})", r.token).status, 200);
  return r;
}

// A ticket and the bot's run on it; the clock must pass the run's length before it may be sent.
struct PlayedRun {
  std::string runId;
  std::int64_t issuedAt = 0;
  MadeJournal journal;
};

PlayedRun playRun(const ApiClient& api, const std::string& token) {
  Reply ticket = api.call("POST", "/v1/runs", "", token);
  EXPECT_EQ(ticket.status, 201);
  // The ticket's clock start is its issue time; the journal starts at exactly that moment.
  const auto issued = static_cast<std::int64_t>(ticket.body.get("issuedAt").asNumber());
  return PlayedRun{ticket.body.get("runId").asString(), issued,
                   makeJournal(static_cast<std::uint32_t>(ticket.body.get("seed").asNumber()), issued)};
}

// Until a second past the run's length after its ticket was issued (making the journal counts).
void waitUntilPlayable(const PlayedRun& run) {
  const std::chrono::system_clock::time_point issued{std::chrono::seconds(run.issuedAt)};
  std::this_thread::sleep_until(issued + std::chrono::milliseconds(run.journal.frames * 1000 / 60 + 1000));
}

TEST(ServerProcess, AnswersOverHttpAndKeepsAnAcknowledgedRunThroughSigkill) {
  TempFolder data;
  auto server = std::make_unique<ServerProcess>(data.path);
  ApiClient api(server->port());

  EXPECT_EQ(api.call("POST", "/v1/players", R"({"pseudonym": "no"})").body.get("error").asString(),
            "bad_pseudonym");
  EXPECT_EQ(api.call("POST", "/v1/players", std::string(70000, ' ')).status, 413);
  EXPECT_EQ(api.call("GET", "/v1/players/me").status, 401);
  EXPECT_EQ(api.call("GET", "/v1/nothing").body.get("error").asString(), "not_found");
  EXPECT_EQ(api.call("GET", "/v1/boards/score?limit=500").status, 400);

  const Registered me = registerPublic(api);
  const PlayedRun run = playRun(api, me.token);
  waitUntilPlayable(run);
  Reply verified = api.call("PUT", "/v1/runs/" + run.runId + "/journal", run.journal.text, me.token);
  ASSERT_EQ(verified.status, 200) << verified.body.dump();

  // Killed right after it answered: the run is on disk, the ranks come back from it.
  server->kill();
  server = std::make_unique<ServerProcess>(data.path);
  ApiClient again(server->port());
  Reply top = again.call("GET", "/v1/boards/score?span=day&limit=10");
  ASSERT_EQ(top.body.get("entries").size(), 1u) << top.body.dump();
  EXPECT_EQ(top.body.get("entries").items()[0].get("value").asNumber(),
            verified.body.get("score").asNumber());
  EXPECT_EQ(
      again.call("GET", "/v1/boards/score/around?n=3", "", me.token).body.get("me").get("rank").asNumber(),
      1);
  EXPECT_TRUE(again.call("GET", "/v1/players/me", "", me.token).body.get("store").isString());
  EXPECT_EQ(again.call("PUT", "/v1/runs/" + run.runId + "/journal", run.journal.text, me.token).body.dump(),
            verified.body.dump());

  EXPECT_EQ(again.call("DELETE", "/v1/players/me", "", me.token).status, 204);
  EXPECT_EQ(again.call("GET", "/v1/players/me", "", me.token).status, 401);
  EXPECT_TRUE(again.call("GET", "/v1/boards/score").body.get("entries").items().empty());
}

TEST(ServerProcess, RefusesTooManyRequestsWithRetryAfter) {
  TempFolder data;
  ServerProcess server(data.path, {"--address-rate", "1"});
  ApiClient api(server.port());
  Reply last;
  for (int i = 0; i < 6 && last.status != 429; ++i) last = api.call("GET", "/v1/boards/round");
  EXPECT_EQ(last.status, 429);
  EXPECT_GE(std::atoi(last.retryAfter.c_str()), 1);
  // A forwarded address from a peer that is not the trusted proxy changes nothing.
  EXPECT_EQ(api.call("GET", "/v1/boards/round", "", "", "198.51.100.2").status, 429);
}

// Behind the trusted proxy, each client has its own bucket: the address the proxy put last.
TEST(ServerProcess, LimitsEachClientBehindTheTrustedProxy) {
  TempFolder data;
  ServerProcess server(data.path, {"--address-rate", "1", "--trusted-proxy", "127.0.0.1"});
  ApiClient api(server.port());
  Reply last;
  for (int i = 0; i < 6 && last.status != 429; ++i)
    last = api.call("GET", "/v1/boards/round", "", "", "203.0.113.7");
  EXPECT_EQ(last.status, 429);
  EXPECT_EQ(api.call("GET", "/v1/boards/round", "", "", "198.51.100.2").status, 200);
  // What the client wrote before the proxy's entry is not the client.
  EXPECT_EQ(api.call("GET", "/v1/boards/round", "", "", "198.51.100.9, 203.0.113.7").status, 429);
}

// Two API processes on one PostgreSQL (one reading the boards from its standby) and one Redis: a run
// on a ticket of the first, verified by the second, is ranked by the first; ranks lost with Redis
// come back from the database.
TEST(ServerProcess, TwoProcessesShareTicketsAndRanks) {
  const char* primary = std::getenv("TALVERIN_TEST_PG");
  const char* standby = std::getenv("TALVERIN_TEST_PG_STANDBY");
  const char* redis = std::getenv("TALVERIN_TEST_REDIS");
  if (!primary || !standby || !redis)
    GTEST_SKIP() << "scripts/test-server.sh starts PostgreSQL and Redis for this";
  TempFolder first, second;
  ServerProcess a(first.path, {"--postgres", primary, "--postgres-read", standby, "--redis", redis});
  // Every process of a deployment signs with the same key.
  std::filesystem::copy_file(first.path + "/ticket.key", second.path + "/ticket.key");
  ServerProcess b(second.path, {"--postgres", primary, "--redis", redis});
  ApiClient viaA(a.port()), viaB(b.port());

  const Registered me = registerPublic(viaA);
  const PlayedRun run = playRun(viaA, me.token);
  waitUntilPlayable(run);
  Reply verified = viaB.call("PUT", "/v1/runs/" + run.runId + "/journal", run.journal.text, me.token);
  ASSERT_EQ(verified.status, 200) << verified.body.dump();
  const auto mine = [&](const Reply& board) {
    for (const eng::Json& e : board.body.get("entries").items())
      if (e.get("playerId").asString() == me.id) return e.get("value").asNumber();
    return -1.0;
  };
  EXPECT_EQ(mine(viaA.call("GET", "/v1/boards/score?span=week&limit=100")),
            verified.body.get("score").asNumber());
  EXPECT_EQ(viaA.call("GET", "/v1/boards/score/around?span=week", "", me.token)
                .body.get("me")
                .get("rank")
                .asNumber(),
            verified.body.get("ranks").get("score").get("week").asNumber());

  ASSERT_EQ(std::system(("redis-cli -h 127.0.0.1 -p " + std::string(std::strrchr(redis, ':') + 1) +
                         " FLUSHALL >/dev/null")
                            .c_str()),
            0);
  EXPECT_EQ(mine(viaB.call("GET", "/v1/boards/score?span=week&limit=100")),
            verified.body.get("score").asNumber());
}

}  // namespace
}  // namespace server_test
