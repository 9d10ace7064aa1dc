// Runs: the ticket that starts one, and the journal that ends it, verified by playing it again.
#include <algorithm>

#include "engine/core/prefs_file.h"
#include "server/service/boards_service.h"
#include "server/service/periods.h"
#include "server/wire/requests.h"

namespace server {

namespace {

// Left out when settings are compared, so a journal that carries this file is not refused for it.
constexpr std::string_view kDeviceBoardsFile = "leaderboards.json";
// Tickets are swept now and then as tickets are issued: those expired a day ago go (one expired
// since is still refused as expired, not unknown).
constexpr std::int64_t kTicketSweepSeconds = 600;
constexpr std::int64_t kExpiredTicketSeconds = 86400;

eng::Json ticketJson(const Ticket& t) {
  eng::Json json = eng::Json::object();
  json.set("runId", t.runId);
  json.set("seed", static_cast<double>(t.seed));
  json.set("clockStart", isoUtc(t.clockStart));
  json.set("issuedAt", static_cast<double>(t.issuedAt));
  json.set("expiresAt", static_cast<double>(t.expiresAt));
  json.set("signature", t.signature);
  return json;
}

Answer refused(const std::string& code) { return errorAnswer(422, code, refusalMessage(code)); }

using Files = std::vector<std::pair<std::string, std::string>>;

// Takes its own copy to drop the boards file and sort by name, so two lists holding the same files
// compare equal whatever order they came in.
Files sortedSettings(Files files) {
  files.erase(
      std::remove_if(files.begin(), files.end(), [](const auto& f) { return f.first == kDeviceBoardsFile; }),
      files.end());
  std::sort(files.begin(), files.end());
  return files;
}

eng::Json nullable(const std::optional<std::int64_t>& v) {
  return v ? eng::Json(static_cast<double>(*v)) : eng::Json();
}

}  // namespace

// Called on each startRun, but deletes at most once per interval. When several threads find the
// interval over, the compare-exchange lets one through and the rest return. At now = 100000 it
// deletes tickets that expired before 13600.
void BoardsService::sweepTickets(std::int64_t now) {
  std::int64_t last = lastSweep_.load();
  if (now - last < kTicketSweepSeconds || !lastSweep_.compare_exchange_strong(last, now)) return;
  writes_.deleteExpiredTickets(now - kExpiredTicketSeconds);
}

Answer BoardsService::startRun(const Player& player) {
  const std::int64_t now = now_();
  sweepTickets(now);
  // The signature starts empty and is filled in last, because it covers the other fields: a field
  // changed after signing would make submitJournal refuse the ticket. The seed is the low 32 bits
  // of the random number.
  Ticket ticket{randomHex(16),
                player.id,
                static_cast<std::uint32_t>(randomNumber()),
                now,
                now,
                now + config_.ticketSeconds,
                {}};
  ticket.signature = signer_.sign(ticket);
  writes_.addTicket(ticket);
  return Answer{201, ticketJson(ticket)};
}

// Compares what the journal claims with the ticket, the server's settings and the player's store,
// all before the costly replay. The first mismatch decides the code the client sees; nullopt means
// the replay may go ahead.
std::optional<Answer> BoardsService::refuse(const Player& player, const Ticket& ticket,
                                            const headless::Journal& journal) {
  if (journal.seed != ticket.seed) return refused("seed_mismatch");
  if (journal.clockStartUtcTicks != utcTicksOf(ticket.clockStart)) return refused("clock_mismatch");
  if (sortedSettings(journal.startFiles) != sortedSettings(config_.settingsFiles))
    return refused("settings_mismatch");
  // A journal with no start prefs skips this check. Otherwise they must equal the player's decoded
  // store; a player without a store, or one that does not decode, is refused as well.
  if (!journal.startPrefs.empty()) {
    std::string why;
    auto stored = player.store ? eng::decodePrefs(*player.store, &why) : std::nullopt;
    if (!stored || *stored != journal.startPrefs) return refused("unknown_start");
  }
  if (!journal.endFrames || !journal.endHash) return refused("bad_journal");
  if (*journal.endFrames > config_.limits.maxFrames) return refused("too_long");
  // Frames are 1/60 s of play: the run cannot have taken less time than that since its ticket.
  const double playSeconds = *journal.endFrames / 60.0;
  // 18000 frames are 300 s of play: with a slack of 10 s, a ticket issued 280 s ago gives 290 and
  // is refused, one issued 290 s ago gives 300 and passes.
  if (playSeconds > static_cast<double>(now_() - ticket.issuedAt + config_.slackSeconds))
    return refused("too_fast");
  return std::nullopt;
}

// Goes from cheap checks to the replay, then commits, then updates the ranks. Score and round are
// taken from the replay's outcome. Sending the same journal again after success gives an answer
// built from the stored run, so a client that lost the first answer can retry.
Answer BoardsService::submitJournal(const Player& player, std::string_view runId, std::string_view text) {
  if (text.size() > kMaxJournalBytes) return errorAnswer(413, "too_large", refusalMessage("too_large"));
  if (!isRunId(runId)) return refused("unknown_ticket");
  const std::string digest = digestHex(text);
  // A verified run answers for itself, also once its ticket has been swept away.
  if (auto done = writes_.run(runId)) {
    if (done->playerId != player.id) return refused("other_player");
    return done->journalDigest == digest ? runAnswer(*done, player) : refused("ticket_used");
  }
  auto ticket = writes_.ticket(runId);
  if (!ticket || !signer_.verify(*ticket)) return refused("unknown_ticket");
  if (ticket->playerId != player.id) return refused("other_player");
  const std::int64_t now = now_();
  // A ticket still counts in the very second it expires.
  if (now > ticket->expiresAt) return refused("ticket_expired");
  std::string why;
  auto journal = readJournal(text, &why);
  if (!journal) return refused("bad_journal");
  if (auto refusal = refuse(player, *ticket, *journal)) return *refusal;
  ReplayOutcome outcome = replay(*journal, config_.limits);
  if (!outcome.refusal.empty()) return refused(outcome.refusal);

  RunCommit commit;
  commit.run = VerifiedRun{std::string(runId), player.id, digest, outcome.score, outcome.round, now};
  commit.endStore = std::move(outcome.endStore);
  // Set when the run began from a store, so that commitRun can refuse if another run has replaced
  // that store since the player was read.
  if (!journal->startPrefs.empty()) commit.startStore = player.store;
  for (Board board : kBoards) {
    const auto& value = board == Board::Score ? outcome.score : outcome.round;
    // A board the replay gave no value for gets no entries; a board with one gets an entry per
    // span, in the period that holds now.
    if (!value) continue;
    for (Span span : kSpans)
      commit.entries.push_back(Entry{board, periodOf(span, now), player.id, *value, now});
  }
  switch (writes_.commitRun(commit)) {
    case CommitOutcome::Committed:
      break;
    case CommitOutcome::StartChanged:
      return refused("unknown_start");
    // Another request committed this run after the lookup above. The same digest means it was the
    // same journal, so it gets the normal answer.
    case CommitOutcome::RunExists: {
      auto done = writes_.run(runId);
      return done && done->journalDigest == digest ? runAnswer(*done, player) : refused("ticket_used");
    }
  }
  // Done after the commit, so the ranks in memory do not show a run the store refused. Entries of
  // a player who is not public are stored but not ranked here.
  if (auto key = parsePlayerKey(player.id); key && player.isPublic)
    for (const Entry& e : commit.entries) ranks_.upsert(e.board, e.period, BoardKey{e.value, e.at, *key});
  return runAnswer(commit.run, player);
}

// Periods come from the run's own time, while ranks are looked up now, so a repeated answer can
// show other ranks for the same periods. A rank is null when the board had no value, the player is
// not public or no place is found.
Answer BoardsService::runAnswer(const VerifiedRun& run, const Player& player) {
  eng::Json ranks = eng::Json::object();
  const auto key = parsePlayerKey(player.id);
  for (Board board : kBoards) {
    const bool counted = (board == Board::Score ? run.score : run.round).has_value();
    eng::Json spans = eng::Json::object();
    for (Span span : kSpans) {
      const std::string period = periodOf(span, run.at);
      std::optional<Placed> placed;
      if (counted && player.isPublic && key) {
        ensureBuilt(board, period);
        placed = ranks_.find(board, period, *key);
      }
      spans.set(spanName(span), placed ? eng::Json(static_cast<double>(placed->rank)) : eng::Json());
    }
    ranks.set(boardName(board), std::move(spans));
  }
  eng::Json json = eng::Json::object();
  json.set("runId", run.runId);
  json.set("verified", true);
  json.set("score", nullable(run.score));
  json.set("round", nullable(run.round));
  json.set("ranks", std::move(ranks));
  return Answer{200, std::move(json)};
}

}  // namespace server
