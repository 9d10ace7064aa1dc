/*
 * Drives BoardsClient through a fake transport, a store in memory and clocks the test moves by
 * hand. A typical test calls the client, looks at the request waiting in the transport, answers it
 * with respond, and then lets net.poll or client.pump hand the answer to the client. pump also
 * sends what the run queue has due, so run tests use it where others only poll. What must outlive
 * a launch sits in the store: a second client over the same store, with a transport of its own,
 * plays the next launch. The last test leaves the client aside and checks the folder store on the
 * real disk.
 */
#include "services/boards/boards_client.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/core/log.h"
#include "tests/support/fake_transport.h"
#include "tests/support/temp_dir.h"

namespace {

using services::BoardsClient;
using services::HttpResponse;

// Ids and tokens are one letter repeated, 32 and 64 times, so they are easy to build, compare and
// search for in the log.
const std::string kId = std::string(32, 'a');
const std::string kToken = std::string(64, 'f');
const std::string kPlayer = R"({"playerId":")" + kId + R"(","token":")" + kToken +
                            R"(","pseudonym":"Brisk Otter 42","public":false})";

// One character gives a whole run id, so tests can tell runs and tickets apart by '1', '2' and
// '3'.
std::string runId(char c) { return std::string(32, c); }
// The default expiry, 2000000000, lies after the fixture's unixNow of 1800000000, so a ticket is
// good unless a test passes an earlier time.
std::string ticket(char c, long long expires = 2000000000) {
  return R"({"runId":")" + runId(c) +
         R"(","seed":77,"clockStart":"2027-01-03T22:00:00Z","issuedAt":1,"expiresAt":)" +
         std::to_string(expires) + R"(,"signature":"ab"})";
}
// The server's answer for an accepted run. The rank 4 stands only under score and all, so a test
// that reads 4 back knows it came from that field and not from another board or span.
std::string verified(char c, int score) {
  return R"({"runId":")" + runId(c) + R"(","verified":true,"score":)" + std::to_string(score) +
         R"(,"round":3,"ranks":{"score":{"all":4,"day":1,"week":2},"round":{"all":9,"day":1,"week":1}}})";
}

// The client is declared last because members are built in order: it uses net and store, and its
// clock functions read now and unixNow through this. For the same reason a Fixture must stay where
// it was built; a copy's clocks would still read the first one. now counts seconds for the retry
// waits, and unixNow is compared with ticket expiry times.
struct Fixture {
  test::FakeTransport net;
  services::MemoryBoardsStore store;
  double now = 100;
  std::int64_t unixNow = 1800000000;
  BoardsClient client{net, store, {[this] { return now; }, [this] { return unixNow; }}};

  // Leaves the client with a player and nothing waiting, so the next request a test sees is its
  // own. It also takes entry 0 of the transport's log. No callback is needed to register.
  void registered() {
    client.ensurePlayer(nullptr);
    net.respond(201, kPlayer);
    net.poll();
  }
};

TEST(BoardsClient, RegistersOnceAndKeepsTheTokenOutOfTheLog) {
  eng::LogCapture log;
  Fixture f;
  int answers = 0;
  // Adding the bool counts only the calls that report success, so the total of 2 below means both
  // callers were told, and both with true.
  f.client.ensurePlayer([&](bool ok) { answers += ok; });
  f.client.ensurePlayer([&](bool ok) { answers += ok; });
  ASSERT_EQ(f.net.waiting.size(), 1u) << "one registration for every caller";
  EXPECT_EQ(f.net.next().method + " " + f.net.next().path, "POST /v1/players");
  f.net.respond(201, kPlayer);
  f.net.poll();
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(f.client.pseudonym(), "Brisk Otter 42");

  // The next launch finds the player and sends the token with what needs it.
  test::FakeTransport net2;
  // The new client has its own transport, so what waits in net2 was sent by this launch alone; the
  // player can only have come from the shared store.
  BoardsClient again(net2, f.store, {[] { return 0.0; }, [] { return std::int64_t{0}; }});
  ASSERT_TRUE(again.hasPlayer());
  again.takeTicket([](auto) {});
  EXPECT_EQ(net2.next().bearer, kToken);
  // The capture began before the first client was built, so this covers registering, storing,
  // loading and the ticket request.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
}

TEST(BoardsClient, RunsGoInOrderAndLeaveOnceAnswered) {
  Fixture f;
  f.registered();
  f.client.queueRun(runId('1'), "journal one");
  f.client.queueRun(runId('2'), "journal two");
  // Queueing two runs and pumping once must put only the first on the wire. The second waits for
  // that answer, which keeps the order.
  f.client.pump();
  ASSERT_EQ(f.net.waiting.size(), 1u) << "one run at a time";
  EXPECT_EQ(f.net.next().method, "PUT");
  EXPECT_EQ(f.net.next().path, "/v1/runs/" + runId('1') + "/journal");
  EXPECT_EQ(f.net.next().body, "journal one");
  EXPECT_EQ(f.net.next().contentType, "text/plain");
  f.net.respond(200, verified('1', 1234));
  f.client.pump();  // hands the answer over, then sends the next run
  ASSERT_EQ(f.net.waiting.size(), 1u);
  EXPECT_EQ(f.net.next().path, "/v1/runs/" + runId('2') + "/journal");
  // The empty message leaves the wording to the client, which turns the code hash_mismatch into
  // the sentence checked at the end.
  f.net.respond(422, R"({"error":"hash_mismatch","message":""})");
  // The first pump hands over the refusal and the second would send the run again if it were still
  // queued.
  f.client.pump();
  f.client.pump();
  EXPECT_TRUE(f.net.waiting.empty()) << "a refused run is not sent again";
  EXPECT_EQ(f.client.queuedRuns(), 0);
  ASSERT_EQ(f.client.verdicts().size(), 2u);
  EXPECT_TRUE(f.client.verdicts()[0].verified);
  EXPECT_EQ(f.client.verdicts()[0].score, 1234);
  EXPECT_EQ(f.client.verdicts()[0].scoreRankAll, 4);
  EXPECT_FALSE(f.client.verdicts()[1].verified);
  EXPECT_EQ(f.client.verdicts()[1].refusalCode, "hash_mismatch");
  EXPECT_EQ(f.client.lastRefusal(), "The server's replay of this run did not end as it did here.");
}

TEST(BoardsClient, WaitsLongerEachTimeTheServerIsAwayAndKeepsTheRun) {
  Fixture f;
  f.registered();
  f.client.queueRun(runId('1'), "journal");
  // Each failed answer, and how long the queue then waits before it sends the run again.
  const struct {
    // Status 0 stands for no answer at all, as when the device is offline.
    int status;
    int retryAfter;
    // The wait doubles from 2 s with each failure in a row, up to 300 s. The third would be 8, but
    // the server asks for 30 and gets it; that failure still counts, so the fourth is 16 and not
    // 8. After 256 the next step would be 512, which the limit cuts to 300.
    double wait;
  } answers[] = {{0, 0, 2},  {503, 0, 4}, {429, 30, 30}, {0, 0, 16},  {0, 0, 32},
                 {0, 0, 64}, {0, 0, 128}, {0, 0, 256},   {0, 0, 300}, {0, 0, 300}};
  for (const auto& a : answers) {
    f.client.pump();
    ASSERT_EQ(f.net.waiting.size(), 1u);
    f.net.respond(a.status, "", a.retryAfter);
    f.client.pump();
    EXPECT_TRUE(f.net.waiting.empty());
    // The clock stops 0.01 s short of the wait, where a pump must send nothing. The last 0.01 s is
    // added afterwards, so the pump at the top of the next turn is the one that sends.
    f.now += a.wait - 0.01;
    f.client.pump();
    EXPECT_TRUE(f.net.waiting.empty()) << "not before " << a.wait << " s after status " << a.status;
    f.now += 0.01;
  }
  EXPECT_EQ(f.client.queuedRuns(), 1) << "an unanswered run stays";
  // One more failure starts a fresh 300 s wait. The clock does not move from here on, so only the
  // answer to the board request can explain the run going out.
  f.client.pump();
  f.net.respond(0, "");
  f.client.pump();
  // The server answers another request (a board the player opens): the run goes at once.
  f.client.load("score", platform::BoardSpan::All, [](platform::PublicBoard) {});
  f.net.respond(200, R"({"entries":[]})");
  // This pump hands over the board's first answer, which shows that the server is back and ends
  // the wait. The same pump leaves two requests waiting, the run being the later one, so the two
  // answers below are given in that order.
  f.client.pump();
  ASSERT_EQ(f.net.waiting.size(), 2u) << "the board's around-me and the run, without the 5 min wait";
  EXPECT_EQ(f.net.waiting.back().request.method, "PUT");
  f.net.respond(200, R"({"entries":[]})");
  f.net.respond(200, verified('1', 5));
  f.client.pump();
  EXPECT_EQ(f.client.queuedRuns(), 0);
  EXPECT_FALSE(f.client.waitingToRetry());
}

TEST(BoardsClient, TicketsComeFreshOnlineAndFromTheSpareOffline) {
  Fixture f;
  f.registered();
  std::optional<services::RunTicket> got;
  f.client.takeTicket([&](auto t) { got = t; });
  f.net.respond(201, ticket('1'));
  f.net.poll();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->runId, runId('1'));
  EXPECT_EQ(got->seed, 77u);
  EXPECT_EQ(got->clockStart, "2027-01-03T22:00:00Z");
  // The client asks for a second ticket by itself once the first has arrived; this answers that
  // request, and the ticket goes to the store for later.
  f.net.respond(201, ticket('2'));  // the spare for the next session
  f.net.poll();

  got.reset();
  f.client.takeTicket([&](auto t) { got = t; });
  // No answer from the server, so the client falls back on the stored ticket and the callback gets
  // ticket 2.
  f.net.respond(0);
  f.net.poll();
  ASSERT_TRUE(got) << "offline, the spare serves";
  EXPECT_EQ(got->runId, runId('2'));

  // got starts out filled, so finding it empty afterwards proves that the callback ran and brought
  // no ticket. Had it started empty, a callback that never ran would look the same.
  got = services::RunTicket{};
  f.client.takeTicket([&](auto t) { got = t; });
  f.net.respond(0);
  f.net.poll();
  EXPECT_FALSE(got) << "a spare serves once";

  // Written straight to the store under the name the client reads its spare from. It has 60 s left
  // by the fixture's clock: not yet expired, but too close to be handed out.
  f.store.write("ticket", ticket('3', f.unixNow + 60));
  got = services::RunTicket{};
  f.client.takeTicket([&](auto t) { got = t; });
  f.net.respond(0);
  f.net.poll();
  EXPECT_FALSE(got) << "a spare about to expire is not used";
}

TEST(BoardsClient, ABoardOffTheNetworkIsOfflineAndOnlineMarksThePlayer) {
  Fixture f;
  f.registered();
  std::optional<platform::PublicBoard> page;
  f.client.load("score", platform::BoardSpan::Day, [&](platform::PublicBoard p) { page = std::move(p); });
  // A failed load still calls back, with a page marked offline, so the caller is not left waiting.
  f.net.respond(0);
  f.net.poll();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->online);

  page.reset();
  f.client.load("round", platform::BoardSpan::Week, [&](platform::PublicBoard p) { page = std::move(p); });
  EXPECT_EQ(f.net.next().path, "/v1/boards/round?span=week&limit=50");
  // Three entries: another player, this player, and one whose name contains an escaped control
  // character. The last is dropped on its own and the rest of the page is kept.
  f.net.respond(200, R"({"board":"round","span":"week","nextCursor":null,"entries":[
      {"rank":1,"playerId":")" +
                         std::string(32, 'b') + R"(","pseudonym":"Top","value":9,"at":1},
      {"rank":2,"playerId":")" +
                         kId + R"(","pseudonym":"Brisk Otter 42","value":7,"at":2},
      {"rank":3,"playerId":"x","pseudonym":"Bad\u0007Name","value":1,"at":3}]})");
  f.net.poll();
  // A board takes two requests for a registered player: the top of the list, then the places
  // around the player, which carries the token. The page is checked once both are answered.
  EXPECT_EQ(f.net.next().path, "/v1/boards/round/around?span=week&n=2");
  EXPECT_EQ(f.net.next().bearer, kToken);
  f.net.respond(200, R"({"board":"round","span":"week","entries":[
      {"rank":2,"playerId":")" +
                         kId + R"(","pseudonym":"Brisk Otter 42","value":7,"at":2}],
      "me":{"rank":2,"value":7}})");
  f.net.poll();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->online);
  ASSERT_EQ(page->top.size(), 2u) << "a name the screen could not show is left out";
  EXPECT_FALSE(page->top[0].mine);
  EXPECT_TRUE(page->top[1].mine);
  EXPECT_EQ(page->myRank, 2);
  EXPECT_EQ(page->myValue, 7);
}

TEST(BoardsClient, RefusalsReadInPlainWords) {
  // The cases show where the words come from. The server's own message comes first if it can be
  // shown; "bad\nline" holds a line break, so the words for its code are used instead. A known
  // code without a message has words of its own and an unknown one gets the general sentence. With
  // no readable body the status decides: 503 and 429 have their own sentences, 400 the general
  // one.
  const struct {
    int status;
    std::string body;
    std::string words;
  } cases[] = {
      {422, R"({"error":"too_fast","message":"Sent too soon."})", "Sent too soon."},
      {422, R"({"error":"ticket_used"})", "This run was already sent."},
      {422, R"({"error":"hash_mismatch","message":"bad\nline"})",
       "The server's replay of this run did not end as it did here."},
      {422, R"({"error":"something_new"})", "The boards refused this request."},
      {400, "not json", "The boards refused this request."},
      {503, "", "The boards cannot be reached right now."},
      {429, "", "Too many requests: try again in a moment."},
  };
  for (const auto& c : cases) EXPECT_EQ(services::readRefusal(c.status, c.body).words, c.words) << c.body;
}

TEST(BoardsClient, TheChoiceToAppearIsAskedThenKept) {
  Fixture f;
  // The choice has three states: yes, no and not answered yet. EXPECT_FALSE on the optional checks
  // that it holds no value; a stored no would hold one and fail here.
  EXPECT_FALSE(f.client.appearsPublicly()) << "not asked before there is a player";
  f.registered();
  // The registration answer says public is false, yet that must not be taken for the player's
  // choice, or the question would never be put.
  EXPECT_FALSE(f.client.appearsPublicly()) << "registering is not answering";
  bool saved = false;
  f.client.setAppearsPublicly(true, [&](bool s) { saved = s; });
  EXPECT_EQ(f.net.next().method, "PATCH");
  EXPECT_EQ(f.net.next().body, R"({"public":true})");
  f.net.respond(200,
                R"({"playerId":")" + kId + R"(","pseudonym":"Brisk Otter 42","public":true,"store":null})");
  f.net.poll();
  EXPECT_TRUE(saved);
  EXPECT_EQ(f.client.appearsPublicly(), std::optional<bool>(true));
  test::FakeTransport net2;
  BoardsClient again(net2, f.store, {[] { return 0.0; }, [] { return std::int64_t{0}; }});
  EXPECT_EQ(again.appearsPublicly(), std::optional<bool>(true));
  EXPECT_EQ(again.player()->token, kToken) << "the answer without a token keeps the token";
}

TEST(BoardsClient, DeletingForgetsThePlayerAndTheWaitingRuns) {
  Fixture f;
  f.registered();
  f.client.queueRun(runId('1'), "journal");
  std::string words;
  // Starts as true, so the false expected after the 503 has to come from the callback.
  bool deleted = true;
  f.client.deleteMyData([&](bool d, std::string w) { deleted = d, words = std::move(w); });
  EXPECT_EQ(f.net.next().method + " " + f.net.next().path, "DELETE /v1/players/me");
  f.net.respond(503);
  f.net.poll();
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(f.client.hasPlayer()) << "nothing is forgotten while the server keeps it";
  f.client.deleteMyData([&](bool d, std::string w) { deleted = d, words = std::move(w); });
  f.net.respond(204);
  f.net.poll();
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(f.client.hasPlayer());
  EXPECT_EQ(f.client.queuedRuns(), 0);
  // An empty store means that the player, the queued run and anything else kept there are gone, so
  // a later launch would find no player.
  EXPECT_TRUE(f.store.names().empty());
}

TEST(BoardsClient, ANameIsCheckedHereThenSentAndRefusalsAreTold) {
  Fixture f;
  f.registered();
  const struct {
    std::string typed;
    int status;  // 0: refused here, nothing sent
    std::string body;
    bool saved;
    std::string words;
  } cases[] = {
      {"Ne", 0, "", false, platform::kPseudonymRule},
      {"Ned!", 0, "", false, platform::kPseudonymRule},
      {"  Ned 7 ", 200, R"({"playerId":")" + kId + R"(","pseudonym":"Ned 7","public":false,"store":null})",
       true, "You appear as Ned 7."},
      {"Rude Name", 400, R"({"error":"bad_pseudonym","message":"That name cannot be used."})", false,
       "That name cannot be used."},
      {"Ned 8", 503, "", false, platform::kBoardsAway},
  };
  for (const auto& c : cases) {
    std::optional<std::pair<bool, std::string>> told;
    // For a name refused on the device the callback runs inside this call, with no request and no
    // poll. That is why told can be checked below for those cases too.
    f.client.setPseudonym(c.typed, [&](bool saved, std::string words) { told.emplace(saved, words); });
    if (c.status) {
      ASSERT_EQ(f.net.waiting.size(), 1u) << c.typed;
      EXPECT_EQ(f.net.next().method + " " + f.net.next().path, "PATCH /v1/players/me");
      f.net.respond(c.status, c.body);
      f.net.poll();
    }
    EXPECT_TRUE(f.net.waiting.empty()) << c.typed;
    ASSERT_TRUE(told) << c.typed;
    EXPECT_EQ(told->first, c.saved) << c.typed;
    EXPECT_EQ(told->second, c.words) << c.typed;
  }
  // Entry 0 is the registration. The first two names were refused before sending, so entry 1
  // belongs to the third case.
  EXPECT_EQ(f.net.log[1].body, R"({"pseudonym":"Ned 7"})") << "sent trimmed";
  // The two failed changes after it, a refusal and a server that was away, must leave the last
  // saved name in place.
  EXPECT_EQ(f.client.pseudonym(), "Ned 7");
  test::FakeTransport net2;
  BoardsClient again(net2, f.store, {[] { return 0.0; }, [] { return std::int64_t{0}; }});
  EXPECT_EQ(again.pseudonym(), "Ned 7") << "kept for the next launch";
}

// A refused run means the next session must start from the server's store, until it has (across
// launches); a verified one asks nothing.
TEST(BoardsClient, ARefusedRunAsksForTheServersStoreOnce) {
  Fixture f;
  f.registered();
  f.client.queueRun(runId('1'), "journal one");
  f.client.pump();
  f.net.respond(200, verified('1', 5));
  f.client.pump();
  EXPECT_FALSE(f.client.needsServerStore());
  f.client.queueRun(runId('2'), "journal two");
  f.client.pump();
  f.net.respond(422, R"({"error":"unknown_start"})");
  f.client.pump();
  test::FakeTransport net2;
  BoardsClient again(net2, f.store, {[] { return 0.0; }, [] { return std::int64_t{0}; }});
  ASSERT_TRUE(again.needsServerStore()) << "kept for the next launch";
  // Three outcomes the caller has to tell apart: no answer at all; an answer saying the server
  // holds no store; and an answer with one, passed on unchanged down to its final line break. The
  // first two both give no store, so only the bool separates them.
  const struct {
    int status;
    std::string body;
    bool answered;
    std::optional<std::string> store;
  } answers[] = {
      {0, "", false, std::nullopt},
      {200, R"({"playerId":")" + kId + R"(","pseudonym":"P","public":false,"store":null})", true,
       std::nullopt},
      {200, R"({"playerId":")" + kId + R"(","pseudonym":"P","public":false,"store":"talverin-prefs 1\n"})",
       true, "talverin-prefs 1\n"},
  };
  for (const auto& a : answers) {
    std::optional<std::pair<bool, std::optional<std::string>>> got;
    again.fetchServerStore(
        [&](bool answered, std::optional<std::string> store) { got.emplace(answered, store); });
    EXPECT_EQ(net2.next().method + " " + net2.next().path, "GET /v1/players/me");
    EXPECT_EQ(net2.next().bearer, kToken);
    net2.respond(a.status, a.body);
    net2.poll();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, a.answered) << a.body;
    EXPECT_EQ(got->second, a.store) << a.body;
  }
  EXPECT_TRUE(again.notice().empty());
  // Fetching alone gives no notice. Once the caller reports the store as applied, the need is over
  // and a notice tells the player what happened to the run.
  again.serverStoreApplied(true);
  EXPECT_FALSE(again.needsServerStore());
  EXPECT_NE(again.notice().find("not counted"), std::string::npos) << again.notice();
}

// A code from another device takes its player over: sent without this device's token, checked here
// first; taken, this device's player and its waiting runs are let go and the next session starts
// from the server's store.
TEST(BoardsClient, ACodeTakesOverAnotherDevicesPlayer) {
  Fixture f;
  f.registered();
  f.client.queueRun(runId('1'), "journal of this device's own player");
  std::optional<std::pair<bool, std::string>> told;
  // Clears told first, so an answer left from an earlier claim cannot pass for this one.
  const auto claim = [&](const std::string& code) {
    told.reset();
    f.client.claimTransfer(code, [&](bool taken, std::string words) { told.emplace(taken, words); });
  };
  // Differs from the code accepted further down only in its last character, 0 in place of N. It is
  // refused inside the call, before anything is sent.
  claim("ABCD-EFGH-JKM0");
  ASSERT_TRUE(told);
  EXPECT_EQ(told->second, platform::kTransferCodeRule);
  EXPECT_TRUE(f.net.waiting.empty()) << "refused here";

  // Small letters and spaces are accepted as typed. The request carries the code in capitals
  // without separators, so this and "ABCD-EFGH-JKMN" mean the same.
  claim("abcd efgh jkmn");
  EXPECT_EQ(f.net.next().method + " " + f.net.next().path, "POST /v1/players/claim");
  EXPECT_EQ(f.net.next().body, R"({"code":"ABCDEFGHJKMN"})");
  EXPECT_TRUE(f.net.next().bearer.empty()) << "this device's token is not the other's business";
  f.net.respond(404, R"({"error":"unknown_code","message":"This code is not known."})");
  f.net.poll();
  EXPECT_EQ(*told, std::make_pair(false, std::string("This code is not known.")));
  // A claim the server refuses changes nothing: this device keeps the player it had.
  EXPECT_EQ(f.client.player()->playerId, kId);

  const std::string other(32, 'b');
  claim("ABCD-EFGH-JKMN");
  // A successful claim answers with a full player, token included. Here public does count as the
  // player's choice, unlike in the answer to a registration.
  f.net.respond(200, R"({"playerId":")" + other + R"(","token":")" + std::string(64, 'e') +
                         R"(","pseudonym":"Far Heron 12","public":true,"store":null})");
  f.net.poll();
  ASSERT_TRUE(told && told->first);
  EXPECT_EQ(f.client.player()->playerId, other);
  EXPECT_EQ(f.client.queuedRuns(), 0) << "the runs of the player let go are not sent as this one";
  EXPECT_TRUE(f.client.tookOverAPlayer());
  EXPECT_EQ(f.client.appearsPublicly(), std::optional<bool>(true)) << "chosen on the other device";
  test::FakeTransport net2;
  BoardsClient again(net2, f.store, {[] { return 0.0; }, [] { return std::int64_t{0}; }});
  EXPECT_EQ(again.player()->token, std::string(64, 'e'));
  ASSERT_TRUE(again.needsServerStore());
  again.serverStoreApplied(true);
  // The same steps as after a refused run, but with another notice: after a takeover the player is
  // told that progress came back, not that a run was not counted.
  EXPECT_EQ(again.notice(), "Your progress came back from the boards.");
}

TEST(BoardsStore, AFolderKeepsPrivateFilesAndFollowsNoLink) {
  test::TempDir dir;
  const std::string folder = dir.path() + "/boards";
  services::FolderBoardsStore store(folder);
  ASSERT_TRUE(store.write("player", "secret"));
  // The word struct is needed because stat is also the name of the function called below.
  struct stat st {};
  ASSERT_EQ(::stat((folder + "/player").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: 0600 lets only the owner read
  // and write. The folder has 0700, since entering a folder needs the execute bit as well.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(store.read("player"), "secret");
  // A name that would lead out of the folder is refused, so no file is written for it.
  EXPECT_FALSE(store.write("../escape", "x"));
  ASSERT_EQ(::symlink((dir.path() + "/elsewhere").c_str(), (folder + "/ticket").c_str()), 0);
  EXPECT_FALSE(store.read("ticket")) << "a link is not read";
  // The link is listed although it is not read, so a caller must expect a name from this list to
  // give no content.
  EXPECT_EQ(store.names(), (std::vector<std::string>{"player", "ticket"}));
}

}  // namespace
