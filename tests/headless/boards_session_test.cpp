// Headless sessions for a boards server, against a stand-in that answers at once: a refused run
// sends the next session back to the store the server keeps, and a session's journal replays to
// its end state with the boards offline, whatever the server showed while it was played.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/prefs_file.h"
#include "frontends/headless/lib/runner.h"
#include "services/boards/http_transport.h"
#include "services/boards/private_files.h"
#include "tests/support/temp_dir.h"

namespace {

// Plays headless sessions against a server held in memory, then checks the requests it got, the
// journals sent to it and the files left in the data folder. Each call of session() makes a new
// StandInTransport on the test's StandInServer, so the store, the verdict and the request lists
// last from one session to the next, as does the data folder. The server answers when a request is
// sent, and the callback runs at the next poll. Tests set store and verdict before a session and
// read journals and asked after it.
const std::string kId(32, 'a');

// What the stand-in server keeps: the store it verified last, the journals sent, every request.
struct StandInServer {
  std::optional<std::string> store;
  std::string verdict = "verified";  // or a refusal code for the next journals
  std::vector<std::string> journals;
  std::vector<std::string> asked;  // "METHOD PATH"
  int tickets = 0;

  services::HttpResponse answer(const services::HttpRequest& r) {
    asked.push_back(r.method + " " + r.path);
    // Built afresh for each request, so it shows the store as the test last set it; an unset store
    // becomes a JSON null.
    const std::string me = R"({"playerId":")" + kId +
                           R"(","pseudonym":"Brisk Otter 42","public":true,"store":)" +
                           (store ? "\"" + escaped(*store) + "\"" : "null") + "}";
    if (r.method == "POST" && r.path == "/v1/players")
      return {201, R"({"playerId":")" + kId + R"(","token":")" + std::string(64, 'f') +
                       R"(","pseudonym":"Brisk Otter 42","public":true})"};
    if (r.method == "POST" && r.path == "/v1/players/claim")  // the player of another device
      return {200, R"({"playerId":")" + std::string(32, 'b') + R"(","token":")" + std::string(64, 'e') +
                       R"(","pseudonym":"Far Heron 12","public":true,"store":null})"};
    if (r.method == "POST" && r.path == "/v1/players/me/transfer")
      return {201, R"({"code":"ABCD-EFGH-JKMN","expiresAt":4000000000})"};
    if (r.method == "POST" && r.path == "/v1/runs") {
      char id[33];
      // 32 hex digits and the terminator fill the 33 bytes. The first ticket gives 31 zeros and a
      // 1, and the count keeps run ids apart across sessions.
      std::snprintf(id, sizeof id, "%032x", ++tickets);
      return {201,
              std::string(R"({"runId":")") + id +
                  R"(","seed":9,"clockStart":"2027-01-03T22:00:00Z","issuedAt":1,"expiresAt":4000000000})"};
    }
    if (r.method == "PUT") {
      // Kept before the verdict is looked at, so a refused journal counts too: the first test sees
      // one after the refusal and two after the next session.
      journals.push_back(r.body);
      if (verdict != "verified") return {422, R"({"error":")" + verdict + R"("})"};
      return {200, R"({"runId":"x","verified":true,"score":10,"round":1,"ranks":{}})"};
    }
    // Must come before the general GET below, which would answer a request for the player with a
    // board page.
    if (r.method == "GET" && r.path == "/v1/players/me") return {200, me};
    // The name sent is ignored and the old pseudonym comes back, so a test can tell from asked
    // that a name was sent, but not from the answer.
    if (r.method == "PATCH") return {200, me};
    if (r.method == "GET")  // a board, and the players around this one: a full page, online
      return {200, R"({"entries":[{"rank":1,"playerId":")" + kId +
                       R"(","pseudonym":"Brisk Otter 42","value":10,"at":1}],"me":{"rank":1,"value":10}})"};
    return {404, ""};
  }
  // Escapes newlines only, which a JSON string cannot hold raw. The store text must therefore
  // contain no quotes or backslashes.
  static std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
  }
};

class StandInTransport : public services::HttpTransport {
 public:
  explicit StandInTransport(StandInServer& server) : server_(server) {}
  void send(services::HttpRequest request, std::function<void(services::HttpResponse)> done) override {
    // The server's state changes here, at the send, while the caller hears of it in poll() and not
    // from inside its own send.
    due_.emplace_back(std::move(done), server_.answer(request));
  }
  void poll() override {
    // The queue is emptied before the callbacks run: one that sends again would otherwise add to
    // the deque being walked and invalidate its iterators. Its answer waits for the next poll.
    auto due = std::move(due_);
    due_.clear();
    for (auto& [done, response] : due) done(response);
  }
  int pending() const override { return static_cast<int>(due_.size()); }

 private:
  // Not owned: the server belongs to the test and outlives the transport of each session.
  StandInServer& server_;
  std::deque<std::pair<std::function<void(services::HttpResponse)>, services::HttpResponse>> due_;
};

int session(StandInServer& server, const std::string& dataDir, int frames, const std::string& script = {}) {
  std::vector<std::string> args = {"--data-dir",   dataDir,           "--frames", std::to_string(frames),
                                   "--boards-url", "http://stand.in", "--quiet"};
  if (!script.empty()) {
    // The script lies beside the data folder, not in it, so the session finds no extra file among
    // its own.
    const std::string path = dataDir + ".script";
    services::writePrivateFile(path, script);
    args.insert(args.end(), {"--script", path});
  }
  return headless::runMain(args, {}, [&server](const std::string&, std::string*) {
    return std::make_unique<StandInTransport>(server);
  });
}

// Reads the store back from disk, so it is meant for use after a session has ended.
eng::PrefMap storeOf(const std::string& dataDir) { return eng::FilePrefsBackend(dataDir).load(); }

TEST(BoardsSession, ARefusedRunSendsTheNextSessionBackToTheServersStore) {
  test::TempDir dir;
  const std::string data = dir.path() + "/player";
  StandInServer server;
  eng::FilePrefsBackend(data).commit({{"currentMoney", 999}});  // progress the server never saw
  // The journal's PUT is answered with 422 and this code; the session itself must still exit with
  // 0.
  server.verdict = "unknown_start";
  ASSERT_EQ(session(server, data, 20), 0);
  ASSERT_EQ(server.journals.size(), 1u);
  // The journal carries the store the session started from as @pref lines, which is how these
  // tests see where a session began.
  EXPECT_NE(server.journals[0].find("\n@pref i currentMoney 999\n"), std::string::npos);

  // The server now has 5 where the device had 999, so the number in the second journal tells which
  // store was used.
  server.store = eng::encodePrefs({{"currentMoney", 5}});
  server.verdict = "verified";
  ASSERT_EQ(session(server, data, 20), 0);
  ASSERT_EQ(server.journals.size(), 2u);
  EXPECT_NE(server.journals[1].find("\n@pref i currentMoney 5\n"), std::string::npos)
      << "started from the server's store";
  auto setAside = services::readPrivateFile(data + "/boards/store-set-aside");
  ASSERT_TRUE(setAside);
  EXPECT_NE(setAside->find("i currentMoney 999"), std::string::npos) << "the device's store is kept aside";

  // A session that follows an accepted journal must start without asking again. The count below
  // spans the three sessions and stays at 1.
  ASSERT_EQ(session(server, data, 20), 0);
  int asks = 0;
  for (const auto& a : server.asked) asks += a == "GET /v1/players/me";
  EXPECT_EQ(asks, 1) << "asked once, after the refusal only";
  EXPECT_EQ(std::get<std::int32_t>(storeOf(data).at("currentMoney")), 5);
}

// The boards answered online while the session played (a full board, the name changed on the
// keyboard); its journal replays with them offline to the same end state.
TEST(BoardsSession, AJournalReplaysWithTheBoardsOffline) {
  test::TempDir dir;
  const std::string data = dir.path() + "/player";
  StandInServer server;
  // SaveButton is clicked at frames 156, 162 and 168, yet only two PATCH requests may reach the
  // server. The last click, at 175, leaves 15 frames before the session ends at 190.
  const std::string script =
      "100 click SettingsButton\n140 click LeaderboardButton\n"
      "150 click Canvas/LeaderboardScreen/Boards/Panel/Privacy/ChangeName\n"
      "152 click KeyN\n153 click KeyE\n154 click KeyD\n156 click SaveButton\n"
      "158 click Canvas/LeaderboardScreen/Boards/Panel/CloseButton\n"
      "159 click SettingsUI/BoardsRow/Account\n160 click "
      "Canvas/LeaderboardScreen/Account/Card/Panel/ChangeName\n"
      "161 click KeyA\n162 click SaveButton\n164 click KeyB\n165 click KeyO\n166 click KeyB\n"
      "168 click SaveButton\n169 click Canvas/LeaderboardScreen/Account/Card/Panel/ShowCode\n"
      "170 click Canvas/LeaderboardScreen/Account/Card/Panel/CloseButton\n"
      "175 click SettingsUI/BoardsRow/DeleteMyData\n";
  ASSERT_EQ(session(server, data, 190, script), 0);
  ASSERT_EQ(server.journals.size(), 1u);
  const std::string& journal = server.journals[0];
  EXPECT_NE(journal.find("\n@boards\n"), std::string::npos);
  int patches = 0;
  for (const auto& a : server.asked) patches += a == "PATCH /v1/players/me";
  EXPECT_EQ(patches, 2) << "two names sent, one refused on the keyboard";

  std::string error;
  auto parsed = headless::parseJournal(journal, headless::Runner::verbs(), &error);
  ASSERT_TRUE(parsed) << error;
  headless::Options o;
  o.quiet = true;
  // The replay has to stop on the frame where the journal ended, or its hash would be taken from a
  // different state.
  o.frames = *parsed->endFrames;
  // No boards URL or transport is given, so what the server answered can reach this run only
  // through the journal. The runner gets a pointer to parsed, which stays in scope longer than the
  // runner.
  headless::Runner replay(o, &*parsed);
  replay.run();
  EXPECT_EQ(replay.stateHash(), *parsed->endHash);
  const eng::Json dump = replay.dump();
  // Equal hashes alone would not show a click that missed its control in both runs, so the log is
  // searched for complaints about script lines as well.
  for (const eng::Json& line : dump.get("log").items())
    EXPECT_EQ(line.asString().find("script line"), std::string::npos)
        << "every control was there: " << line.asString();
}

// A code typed on this device takes over another device's player: the session it was typed in is
// not sent (it began as the player let go), and the next starts from the store the boards keep.
TEST(BoardsSession, ACodeTakesOverAnotherDevicesPlayerAndTheirStore) {
  test::TempDir dir;
  const std::string data = dir.path() + "/player";
  StandInServer server;
  server.store = eng::encodePrefs({{"currentMoney", 4321}});
  const std::string script =
      "100 click SettingsButton\n110 click SettingsUI/BoardsRow/Account\n"
      "112 click Canvas/LeaderboardScreen/Account/Card/Panel/UseCode\n" +
      [] {
        // Types ABCD-EFGH-JKMN without its dashes, one key per frame: twelve keys take frames 114
        // to 125 and SaveButton follows at 126, which leaves time for the answer before the
        // session ends at 140.
        std::string keys;
        int frame = 114;
        for (const char* k : {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "M", "N"})
          keys += std::to_string(frame++) + " click Key" + k + "\n";
        return keys + std::to_string(frame) + " click SaveButton\n";
      }();
  ASSERT_EQ(session(server, data, 140, script), 0);
  EXPECT_TRUE(server.journals.empty()) << "the session begun as the player let go is not sent";
  ASSERT_EQ(session(server, data, 20), 0);
  ASSERT_EQ(server.journals.size(), 1u);
  EXPECT_NE(server.journals[0].find("\n@pref i currentMoney 4321\n"), std::string::npos)
      << "the next session starts from the store of the player taken over";
  EXPECT_EQ(server.asked.back().substr(0, 4), "PUT ");
  auto player = services::readPrivateFile(data + "/boards/player");
  ASSERT_TRUE(player);
  // The claim was answered with an id of 32 b's, while a newly registered player gets the a's of
  // kId, so this shows which player the device now holds.
  EXPECT_NE(player->find(std::string(32, 'b')), std::string::npos);
}

}  // namespace
