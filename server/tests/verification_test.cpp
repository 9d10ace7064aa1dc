// A run counts only as the server's own replay of it: the verified score, the chain of stores,
// and a table of forgeries of which none gets in.
#include <functional>

#include "engine/core/prefs_file.h"
#include "server/service/periods.h"
#include "server/tests/journal_maker.h"
#include "server/tests/service_fixture.h"

namespace server_test {
namespace {

using server::Answer;

std::int32_t storedInt(const std::string& store, const char* key) {
  std::string why;
  auto prefs = eng::decodePrefs(store, &why);
  auto it = prefs ? prefs->find(key) : decltype(prefs->end()){};
  return prefs && it != prefs->end() ? std::get<std::int32_t>(it->second) : -1;
}

// The journal without its first click (the one that starts the run).
std::string dropFirstClick(const std::string& journal) {
  const auto click = journal.find(" click ");
  const auto start = journal.rfind('\n', click) + 1;
  return journal.substr(0, start) + journal.substr(journal.find('\n', click) + 1);
}

class Verification : public ServiceFixture {
 protected:
  // The clock just after the run could have been played.
  void playedThrough(const server::Ticket& t, const MadeJournal& journal) {
    now_ = t.issuedAt + journal.frames / 60 + 1;
  }
};

TEST_F(Verification, ARunCountsWhatItsReplayReportedAndItsStoreStartsTheNext) {
  auto me = newPlayer();
  const auto t = ticket(me.player);
  const MadeJournal journal = makeJournal(t.seed, t.clockStart);
  playedThrough(t, journal);
  Answer verified = service_->submitJournal(me.player, t.runId, journal.text);
  ASSERT_EQ(verified.status, 200) << verified.body.dump();
  EXPECT_TRUE(verified.body.get("verified").asBool());

  // The score is the run's own: from a fresh store, also the replayed store's best score.
  const server::Player after = reload(me.player);
  ASSERT_TRUE(after.store.has_value());
  const double score = verified.body.get("score").asNumber();
  EXPECT_GT(score, 0);
  EXPECT_EQ(score, storedInt(*after.store, "bestScore"));
  // The round is the run's at its game over (the store's "round" starts again at 1 with the next scene).
  EXPECT_GE(verified.body.get("round").asNumber(), 1);
  for (const char* span : {"all", "day", "week"})
    EXPECT_EQ(verified.body.get("ranks").get("score").get(span).asNumber(), 1) << span;

  // The same journal again: the same answer, and nothing counted twice.
  EXPECT_EQ(service_->submitJournal(me.player, t.runId, journal.text).body.dump(), verified.body.dump());
  Answer top = service_->board(server::Board::Score, server::Span::All, 50, "");
  ASSERT_EQ(top.body.get("entries").size(), 1u);
  EXPECT_EQ(top.body.get("entries").items()[0].get("value").asNumber(), score);
  EXPECT_EQ(service_->me(after).body.get("store").asString(), *after.store);

  // The next run starts from the stored store (a new device gets it from the server).
  const auto next = ticket(after);
  const MadeJournal second = makeJournal(next.seed, next.clockStart, *after.store);
  playedThrough(next, second);
  Answer chained = service_->submitJournal(after, next.runId, second.text);
  EXPECT_EQ(chained.status, 200) << chained.body.dump();

  // A day after the tickets expired, the next ticket sweeps them away: the run still answers a
  // resubmission as before, and an unused ticket is gone.
  const auto unused = ticket(after);
  now_ = unused.expiresAt + 86400 + 1;
  ticket(after);
  EXPECT_FALSE(store_->ticket(t.runId).has_value());
  EXPECT_FALSE(store_->ticket(unused.runId).has_value());
  EXPECT_EQ(service_->submitJournal(me.player, t.runId, journal.text).body.dump(), verified.body.dump());
  EXPECT_EQ(service_->submitJournal(after, unused.runId, second.text).body.get("error").asString(),
            "unknown_ticket");
}

// A run from a store whose best is far above anything it can score counts its own score: the
// day's and the week's boards hold what was played then, not the all-time best the game reports.
TEST_F(Verification, ARunCountsItsOwnScoreNotTheStoredBest) {
  auto me = newPlayer();
  // As if an earlier verified run had ended with that best.
  eng::PrefMap prefs;
  prefs["bestScore"] = std::int32_t{1'000'000'000};
  server::RunCommit earlier;
  earlier.run.runId = "earlier";
  earlier.run.playerId = me.player.id;
  earlier.endStore = eng::encodePrefs(prefs);
  ASSERT_EQ(store_->commitRun(earlier), server::CommitOutcome::Committed);
  me.player = reload(me.player);

  const auto t = ticket(me.player);
  const MadeJournal journal = makeJournal(t.seed, t.clockStart, earlier.endStore);
  playedThrough(t, journal);
  Answer verified = service_->submitJournal(me.player, t.runId, journal.text);
  ASSERT_EQ(verified.status, 200) << verified.body.dump();
  const double score = verified.body.get("score").asNumber();
  EXPECT_GT(score, 0);
  EXPECT_LT(score, 1'000'000'000);
  EXPECT_EQ(storedInt(*reload(me.player).store, "bestScore"), 1'000'000'000);
}

// Each forgery is a submission built from an honest one; none may be accepted.
struct Forgery {
  const char* name;
  const char* refusal;
  // Gets the honest run's journal and ticket; returns the answer to what it sent.
  std::function<Answer(const std::string& journal, const server::Ticket&)> send;
};

TEST_F(Verification, NoForgeryIsAccepted) {
  auto owner = newPlayer();
  auto other = newPlayer();
  const auto t = ticket(owner.player);
  const MadeJournal made = makeJournal(t.seed, t.clockStart);
  const std::string& honest = made.text;
  const std::string forgedEnd = "@end " + std::to_string(made.frames) + " 0123456789abcdef";
  auto& service = *service_;
  const Forgery forgeries[] = {
      {"an edited end hash", "hash_mismatch",
       [&](const std::string& j, const server::Ticket& tk) {
         return service.submitJournal(owner.player, tk.runId, replaceLine(j, "@end", forgedEnd));
       }},
      {"edited inputs (the click that starts the run dropped)", "hash_mismatch",
       [&](const std::string& j, const server::Ticket& tk) {
         return service.submitJournal(owner.player, tk.runId, dropFirstClick(j));
       }},
      {"a best score written into the store before the run", "unknown_start",
       [&](const std::string& j, const server::Ticket& tk) {
         return service.submitJournal(
             owner.player, tk.runId,
             replaceLine(j, "@now",
                         "@now " + std::to_string(server::utcTicksOf(tk.clockStart)) +
                             "\n@pref i bestScore 99999999"));
       }},
      {"another player's journal on their ticket", "other_player",
       [&](const std::string& j, const server::Ticket& tk) {
         return service.submitJournal(other.player, tk.runId, j);
       }},
      {"another player's journal on one's own ticket", "seed_mismatch",
       [&](const std::string& j, const server::Ticket&) {
         return service.submitJournal(other.player, ticket(other.player).runId, j);
       }},
      {"a clock other than the ticket's", "clock_mismatch",
       [&](const std::string& j, const server::Ticket& tk) {
         return service.submitJournal(
             owner.player, tk.runId,
             replaceLine(j, "@now", "@now " + std::to_string(server::utcTicksOf(tk.clockStart + 3600))));
       }},
      {"settings files of its own", "settings_mismatch",
       [&](const std::string& j, const server::Ticket& tk) {
         return service.submitJournal(
             owner.player, tk.runId,
             replaceLine(j, "@screen", "@screen 1080x1920\n@file game_services.json %7B%7D"));
       }},
      {"a run sent sooner than it could be played", "too_fast",
       [&](const std::string& j, const server::Ticket& tk) {
         now_ = tk.issuedAt + 2;
         return service.submitJournal(owner.player, tk.runId, j);
       }},
      {"a run longer than the server plays", "too_long",
       [&](const std::string& j, const server::Ticket& tk) {
         return service.submitJournal(owner.player, tk.runId,
                                      replaceLine(j, "@end", "@end 5000000 0123456789abcdef"));
       }},
      {"an expired ticket", "ticket_expired",
       [&](const std::string& j, const server::Ticket& tk) {
         now_ = tk.expiresAt + 1;
         return service.submitJournal(owner.player, tk.runId, j);
       }},
      {"a ticket the server never gave", "unknown_ticket",
       [&](const std::string& j, const server::Ticket&) {
         return service.submitJournal(owner.player, "0123456789abcdef0123456789abcdef", j);
       }},
      {"not a journal", "bad_journal",
       [&](const std::string&, const server::Ticket& tk) {
         return service.submitJournal(owner.player, tk.runId, "talverin-journal 1\n@seed x\n");
       }},
  };
  for (const Forgery& f : forgeries) {
    playedThrough(t, made);
    Answer answer = f.send(honest, t);
    EXPECT_EQ(answer.status, 422) << f.name << ": " << answer.body.dump();
    EXPECT_EQ(answer.body.get("error").asString(), f.refusal) << f.name;
  }
  // A ticket is used once: the honest run counts, a different journal on it does not.
  playedThrough(t, made);
  ASSERT_EQ(service.submitJournal(owner.player, t.runId, honest).status, 200);
  Answer reused = service.submitJournal(owner.player, t.runId, replaceLine(honest, "@end", forgedEnd));
  EXPECT_EQ(reused.body.get("error").asString(), "ticket_used");
  // The boards hold the one honest run and nothing of the forgeries.
  EXPECT_EQ(service.board(server::Board::Score, server::Span::All, 50, "").body.get("entries").size(), 1u);
  EXPECT_TRUE(reload(other.player).store == std::nullopt);
}

}  // namespace
}  // namespace server_test
