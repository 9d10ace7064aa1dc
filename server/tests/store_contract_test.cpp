// What every store must do, run against each of them (SQLite, PostgreSQL, PostgreSQL's standby).
// Ids and periods are new in every test, so stores that outlive a test hold no surprises for the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "server/service/secrets.h"
#include "server/tests/store_cases.h"

namespace server_test {
namespace {

using server::Board;
using server::CommitOutcome;
using server::Entry;
using server::Player;

// Runs each test once per store case, writing through store_.writes and checking through
// store_.reads, which may be a standby. The helpers add a player, then a ticket for that player,
// then build a commit for that ticket.
class StoreContract : public ::testing::TestWithParam<StoreCase> {
 protected:
  void SetUp() override { store_ = openStore(GetParam()); }
  void TearDown() override {
    // Lets go of the store before its folder is removed, so SQLite's file is no longer held open
    // by it.
    store_ = {};
    closeStore(GetParam());
  }

  // The id and token digest are random, so players left in a lasting database do not clash. The
  // player starts with no store, which the first commit relies on.
  Player addPlayer(bool isPublic, const std::string& name = "Player One") {
    Player p{server::randomHex(16), server::randomHex(32), name, isPublic, std::nullopt};
    store_.writes->createPlayer(p);
    return p;
  }
  // Seed 7 and expiry 200 are relied on by other tests: one reads the seed back, another sweeps at
  // 100 and must leave these tickets alone.
  server::Ticket addTicket(const Player& p) {
    server::Ticket t{server::randomHex(16), p.id, 7, 100, 100, 200, "00"};
    store_.writes->addTicket(t);
    return t;
  }
  // startStore is left at its default, which matches a player who has no store yet. For a later
  // run of the same player the caller must set it to the end of the run before.
  static server::RunCommit commitFor(const server::Ticket& t, std::int64_t score, const std::string& period) {
    server::RunCommit c;
    c.run = server::VerifiedRun{t.runId, t.playerId, server::digestHex(t.runId), score, 2, 150};
    c.endStore = "end of " + t.runId;
    c.entries = {Entry{Board::Score, period, t.playerId, score, 150},
                 Entry{Board::Round, period, t.playerId, 2, 150}};
    return c;
  }
  // Sorted by player id, so results do not depend on the order in which the store visits entries.
  std::vector<Entry> publicEntries(Board board, const std::string& period) {
    std::vector<Entry> seen;
    store_.reads->forEachPublicEntry(board, period, [&](const Entry& e) { seen.push_back(e); });
    std::sort(seen.begin(), seen.end(),
              [](const Entry& a, const Entry& b) { return a.playerId < b.playerId; });
    return seen;
  }

  StoreUnderTest store_;
  const std::string period_ = "d" + server::randomHex(6);
};

TEST_P(StoreContract, PlayersAreFoundByTokenDigestChangedAndDeletedWithAllTheirs) {
  Player p = addPlayer(false);
  EXPECT_EQ(store_.reads->playerByToken(p.tokenHash)->id, p.id);
  EXPECT_FALSE(store_.reads->playerByToken(server::randomHex(32)).has_value());
  // The id is new and only the token digest repeats, so the refusal must come from the digest
  // being unique.
  EXPECT_THROW(store_.writes->createPlayer(Player{server::randomHex(16), p.tokenHash, "Twin", false, {}}),
               server::StoreError);

  p.pseudonym = "Renamed 7";
  p.isPublic = true;
  store_.writes->updatePlayer(p);
  Player read = *store_.reads->player(p.id);
  EXPECT_EQ(read.pseudonym, "Renamed 7");
  EXPECT_TRUE(read.isPublic);
  // An unknown id is left out of the map; it neither throws nor gets an empty name.
  EXPECT_EQ(store_.reads->pseudonyms({p.id, server::randomHex(16)}),
            (std::map<std::string, std::string>{{p.id, "Renamed 7"}}));

  // The player is public by now, so the empty board at the end shows that the entries went with
  // the player, not that they were hidden.
  const auto t = addTicket(p);
  ASSERT_EQ(store_.writes->commitRun(commitFor(t, 500, period_)), CommitOutcome::Committed);
  store_.writes->deletePlayer(p.id);
  EXPECT_FALSE(store_.reads->player(p.id).has_value());
  EXPECT_FALSE(store_.reads->ticket(t.runId).has_value());
  EXPECT_FALSE(store_.reads->run(t.runId).has_value());
  EXPECT_TRUE(publicEntries(Board::Score, period_).empty());
}

TEST_P(StoreContract, ATransferCodeHandsThePlayerToANewTokenOnce) {
  Player p = addPlayer(false);
  const std::string code = server::digestHex("first code " + p.id);
  const std::string newToken = server::randomHex(32);
  store_.writes->offerTransfer(p.id, code, 1000);
  // The expiry is exclusive: a code offered until 1000 can be claimed at 999 but not at 1000.
  EXPECT_FALSE(store_.writes->claimTransfer(code, 1000, newToken)) << "expired at its time";
  EXPECT_FALSE(store_.writes->claimTransfer(server::digestHex("another"), 10, newToken));
  const std::string second = server::digestHex("second code " + p.id);
  store_.writes->offerTransfer(p.id, second, 1000);
  // Time 10 is well before the expiry of 1000, so only the replacement can explain this refusal.
  EXPECT_FALSE(store_.writes->claimTransfer(code, 10, newToken)) << "a new code replaces the one before";
  auto claimed = store_.writes->claimTransfer(second, 10, newToken);
  ASSERT_TRUE(claimed);
  EXPECT_EQ(claimed->id, p.id);
  EXPECT_EQ(claimed->tokenHash, newToken);
  EXPECT_FALSE(store_.reads->playerByToken(p.tokenHash)) << "the old token signs in no more";
  EXPECT_EQ(store_.reads->playerByToken(newToken)->id, p.id);
  EXPECT_FALSE(store_.writes->claimTransfer(second, 10, server::randomHex(32))) << "used once";

  // The code replaced earlier is offered again and would be valid at 10, so the refused claim
  // below is due to the deletion.
  store_.writes->offerTransfer(p.id, code, 1000);
  store_.writes->deletePlayer(p.id);
  EXPECT_FALSE(store_.writes->claimTransfer(code, 10, server::randomHex(32))) << "gone with the player";
}

TEST_P(StoreContract, ARunCommitsOnceAndOnlyOnTheStoreItStartedFrom) {
  Player p = addPlayer(true);
  const auto first = addTicket(p);
  EXPECT_EQ(store_.reads->ticket(first.runId)->seed, 7u);
  ASSERT_EQ(store_.writes->commitRun(commitFor(first, 500, period_)), CommitOutcome::Committed);
  // The player's store has moved on since the first commit, so this commit's start no longer
  // matches either; the store must report the existing run before it looks at the start. The score
  // stays 500, not 900.
  EXPECT_EQ(store_.writes->commitRun(commitFor(first, 900, period_)), CommitOutcome::RunExists);
  EXPECT_EQ(store_.reads->run(first.runId)->score, 500);
  EXPECT_EQ(*store_.reads->player(p.id)->store, "end of " + first.runId);

  // A run from a store that is no longer the player's changes nothing.
  const auto stale = addTicket(p);
  // 9000 would beat the 500 on the board, so finding 500 afterwards proves that the refused commit
  // wrote no entry.
  auto staleCommit = commitFor(stale, 9000, period_);
  staleCommit.startStore = "an older store";
  EXPECT_EQ(store_.writes->commitRun(staleCommit), CommitOutcome::StartChanged);
  EXPECT_FALSE(store_.reads->run(stale.runId).has_value());
  EXPECT_EQ(publicEntries(Board::Score, period_).at(0).value, 500);

  const auto next = addTicket(p);
  auto chained = commitFor(next, 700, period_);
  // Starts from the end of the last committed run, not of the refused one, because that is still
  // the player's store.
  chained.startStore = "end of " + first.runId;
  EXPECT_EQ(store_.writes->commitRun(chained), CommitOutcome::Committed);
  EXPECT_EQ(publicEntries(Board::Score, period_).at(0).value, 700);
}

// An entry is replaced by a higher value, or by the same value reached earlier. The hidden
// player's 900 is the highest here, so listing it by mistake would show at once.
TEST_P(StoreContract, EntriesKeepEachPlayersBestAndOnlyPublicOnesAreListed) {
  Player shown = addPlayer(true), hidden = addPlayer(false);
  const std::string week = "w" + server::randomHex(6);
  store_.writes->upsertEntries({Entry{Board::Score, period_, shown.id, 300, 50},
                                Entry{Board::Score, period_, hidden.id, 900, 50},
                                Entry{Board::Score, week, shown.id, 300, 50}});
  store_.writes->upsertEntries({Entry{Board::Score, period_, shown.id, 200, 60}});  // lower: kept out
  auto seen = publicEntries(Board::Score, period_);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].playerId, shown.id);
  EXPECT_EQ(seen[0].value, 300);
  store_.writes->upsertEntries(
      {Entry{Board::Score, period_, shown.id, 300, 40}});  // the same, earlier: taken
  EXPECT_EQ(publicEntries(Board::Score, period_).at(0).at, 40);
  // A higher value wins although it is later: 301 at 70 replaces 300 at 40.
  store_.writes->upsertEntries({Entry{Board::Score, period_, shown.id, 301, 70}});
  EXPECT_EQ(publicEntries(Board::Score, period_).at(0).value, 301);
  // One key twice in one call: the better of the two is kept.
  store_.writes->upsertEntries(
      {Entry{Board::Score, period_, shown.id, 310, 80}, Entry{Board::Score, period_, shown.id, 305, 75}});
  // The better entry comes first in that call and has the later time, so a store that kept the
  // last one, or the earliest one, would show 305.
  EXPECT_EQ(publicEntries(Board::Score, period_).at(0).value, 310);
  EXPECT_TRUE(publicEntries(Board::Round, period_).empty());
  // Six offers for the day and one for the week leave one entry in each period.
  EXPECT_EQ(store_.reads->entriesOf(shown.id, {period_, week}).size(), 2u);
  EXPECT_EQ(store_.reads->entriesOf(shown.id, {week}).at(0).value, 300);
}

TEST_P(StoreContract, ExpiredTicketsAreSweptAndARunOutlivesItsTicket) {
  Player p = addPlayer(true);
  // Other tests' tickets expire at 200: this sweep keeps them.
  const server::Ticket unused{server::randomHex(16), p.id, 7, 10, 10, 50, "00"};
  server::Ticket used = unused, live = unused;
  used.runId = server::randomHex(16);
  live.runId = server::randomHex(16);
  live.expiresAt = 5000;
  for (const auto& t : {unused, used, live}) store_.writes->addTicket(t);
  // The entries carry time 150, past the ticket's expiry of 50, and the commit is still expected
  // to succeed: commitRun does not judge expiry.
  ASSERT_EQ(store_.writes->commitRun(commitFor(used, 500, period_)), CommitOutcome::Committed);
  // At least two, since a shared database may hold expired tickets besides these.
  EXPECT_GE(store_.writes->deleteExpiredTickets(100), 2);
  EXPECT_FALSE(store_.reads->ticket(unused.runId).has_value());
  EXPECT_FALSE(store_.reads->ticket(used.runId).has_value());
  EXPECT_TRUE(store_.reads->ticket(live.runId).has_value());
  EXPECT_EQ(store_.reads->run(used.runId)->score, 500);
}

// GoogleTest calls storeCases() while it registers tests, before any SetUp, so the environment
// must be set by then. The case name becomes part of the test name and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::ValuesIn(storeCases()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace server_test
