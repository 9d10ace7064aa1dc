/*
 * Carries the boards' work over HTTP through callbacks: answers come back inside pump(), which
 * must be called repeatedly for the queue to move. Where a call may need to register a player,
 * ensurePlayer runs first, and send() adds the token. Finished runs are texts in the store:
 * queueRun adds one, sendHead sends the oldest, and answered() either schedules a retry or removes
 * the run and records its verdict. A refused run or a takeover leaves a mark in the store, which
 * needsServerStore reports until serverStoreApplied clears it.
 */
#include "services/boards/boards_client.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace services {

namespace {
// These names share the store with the queued runs, so none may begin with kRunPrefix, or sendHead
// would send its text as a journal.
constexpr const char* kPlayerName = "player";
constexpr const char* kTicketName = "ticket";
// Present while the next session must start from the server's store: why (a refused run, or a
// player taken over from another device).
constexpr const char* kResyncName = "resync";
// The space keeps this value apart from the other one the mark can hold, the hex id of a refused
// run.
constexpr std::string_view kTakenOver = "taken over";
constexpr std::string_view kRunPrefix = "run-";
constexpr int kTopRows = 50;
constexpr int kAroundRows = 2;  // above and below the player

// substr clamps its length, so a name shorter than the prefix simply compares unequal.
bool isRunName(std::string_view name) { return name.substr(0, kRunPrefix.size()) == kRunPrefix; }
// run-00000007-<run id>
std::string runIdOf(std::string_view name) { return std::string(name.substr(kRunPrefix.size() + 9)); }

// The last field, the bearer, stays empty here; send() fills it in for authorised requests only.
HttpRequest req(std::string method, std::string path, std::string body = {},
                std::string type = "application/json") {
  return {std::move(method), std::move(path), std::move(body), std::move(type), {}};
}

bool ok(const HttpResponse& r) { return r.status >= 200 && r.status < 300; }
// No answer the queue can keep: the server is away, overloaded or asks to wait.
bool unreachable(const HttpResponse& r) {
  // These statuses keep a run queued. Others, such as 400 or 404, count as final, and answered()
  // then takes the run off the queue.
  return r.status == 0 || r.status >= 500 || r.status == 429 || r.status == 408;
}

const char* spanName(platform::BoardSpan span) {
  switch (span) {
    case platform::BoardSpan::Day:
      return "day";
    case platform::BoardSpan::Week:
      return "week";
    default:
      return "all";
  }
}

// takeSpare reads this text back through readTicket, so the keys must stay the ones readTicket
// expects. A double holds both numbers exactly: the seed has 32 bits, and unix seconds are far
// below 2^53.
std::string ticketText(const RunTicket& t) {
  return eng::Json::object()
      .with("runId", t.runId)
      .with("seed", static_cast<double>(t.seed))
      .with("clockStart", t.clockStart)
      .with("expiresAt", static_cast<double>(t.expiresAt))
      .dump();
}
}  // namespace

// The transport and the store are held by reference and must outlive the client. Answer callbacks
// capture `this`, so none may be handed over once the client is gone.
BoardsClient::BoardsClient(HttpTransport& transport, BoardsStore& store, Clocks clocks)
    : transport_(transport), store_(store), clocks_(std::move(clocks)) {
  loadPlayer();
}

void BoardsClient::loadPlayer() {
  auto text = store_.read(kPlayerName);
  if (!text) return;
  player_ = readPlayer(*text);
  // The unreadable text stays in the store until savePlayer overwrites it after the next
  // registration.
  if (!player_) {
    eng::Log::warning("boards: the stored player cannot be read; a new one registers when needed");
    return;
  }
  // "asked" is the client's own key and has no field in PlayerIdentity, so the text is parsed a
  // second time for it. When it is absent the question counts as still open.
  auto json = eng::Json::parse(*text);
  asked_ = json && json->get("asked").asBool(false);
}

// "asked" is kept beside "public" because a false "public" alone could mean either a no or a
// question not yet answered.
void BoardsClient::savePlayer() {
  if (!player_) return;
  store_.write(kPlayerName, eng::Json::object()
                                .with("playerId", player_->playerId)
                                .with("token", player_->token)
                                .with("pseudonym", player_->pseudonym)
                                .with("public", player_->isPublic)
                                .with("asked", asked_)
                                .dump());
}

// Queued runs are left in place; claimTransfer and deleteMyData remove them in their own loops.
void BoardsClient::forgetPlayer() {
  player_.reset();
  asked_ = false;
  store_.remove(kPlayerName);
  store_.remove(kTicketName);
  store_.remove(kResyncName);
}

void BoardsClient::send(HttpRequest request, std::function<void(HttpResponse)> done, bool authorised) {
  // Without a player an authorised request still goes out, only with no bearer. load() relies on
  // this when registration has failed.
  if (authorised && player_) request.bearer = player_->token;
  // While a run is in flight, its own answer sets the schedule in answered(), so the reset is held
  // back. failures_ is not touched here: if the run then fails again, its wait keeps growing from
  // where it was.
  transport_.send(std::move(request), [this, done = std::move(done)](HttpResponse r) {
    // Any answer means the server is back: a run waiting for its retry goes now.
    if (!unreachable(r) && !runInFlight_) nextAttempt_ = 0;
    done(std::move(r));
  });
}

// With a player already known, `done` runs before this returns; otherwise it runs once the
// registration is answered, whether that succeeded or not.
void BoardsClient::ensurePlayer(std::function<void(bool)> done) {
  if (player_) {
    if (done) done(true);
    return;
  }
  // An empty callback is queued too, because the size of this list is what tells that a
  // registration is under way. Three callers in a row thus cause one request and share its answer.
  registering_.push_back(std::move(done));
  if (registering_.size() > 1) return;
  send(
      req("POST", "/v1/players", "{}"),
      [this](const HttpResponse& r) {
        if (ok(r)) {
          player_ = readPlayer(r.body);
          if (player_) {
            savePlayer();
            eng::Log::info("boards: registered as \"" + player_->pseudonym + "\"");
          } else {
            eng::Log::error("boards: the server's registration answer cannot be read");
          }
        } else {
          eng::Log::warning("boards: cannot register (" + readRefusal(r.status, r.body).words + ")");
        }
        // The list is emptied before the callbacks run, so one that calls ensurePlayer again after
        // a failure starts a new registration and does not change the list being walked.
        auto waiting = std::move(registering_);
        registering_.clear();
        for (auto& d : waiting)
          if (d) d(player_.has_value());
      },
      false);
}

std::optional<RunTicket> BoardsClient::takeSpare() {
  // The spare leaves the store before it is checked, so it is handed out at most once, and a stale
  // or unreadable one does not linger.
  auto text = store_.read(kTicketName);
  store_.remove(kTicketName);
  if (!text) return std::nullopt;
  auto ticket = readTicket(*text);
  // With expiresAt 10000 and the margin of 600, the ticket is still good at 9399 and refused from
  // 9400 on.
  if (!ticket || ticket->expiresAt - kTicketMarginSeconds <= clocks_.unixSeconds()) return std::nullopt;
  return ticket;
}

// Fetches one ticket from the server; takeTicket uses it both for the session about to start and
// for the spare.
void BoardsClient::askSpareTicket(std::function<void(std::optional<RunTicket>)> then) {
  send(
      req("POST", "/v1/runs", "{}"),
      [this, then = std::move(then)](const HttpResponse& r) {
        std::optional<RunTicket> ticket = ok(r) ? readTicket(r.body) : std::nullopt;
        // Forgetting the player also removes the stored spare, and it happens before `then`, so
        // takeTicket's fallback finds no ticket of the forgotten player.
        if (r.status == 401) forgetPlayer();
        then(ticket);
      },
      true);
}

void BoardsClient::takeTicket(std::function<void(std::optional<RunTicket>)> done) {
  ensurePlayer([this, done = std::move(done)](bool registered) {
    if (!registered) {
      done(takeSpare());
      return;
    }
    askSpareTicket([this, done](const std::optional<RunTicket>& fresh) {
      if (!fresh) {
        done(takeSpare());
        return;
      }
      // The caller gets its ticket before the second request is even sent, so a slow or failed
      // request for the spare cannot hold up the session.
      done(fresh);
      // The next session's ticket, for a start without a network.
      askSpareTicket([this](std::optional<RunTicket> spare) {
        if (spare) store_.write(kTicketName, ticketText(*spare));
      });
    });
  });
}

void BoardsClient::queueRun(const std::string& runId, std::string_view journal) {
  // The id becomes part of a store name and of a request path, so anything but a hex id of this
  // length is dropped.
  if (!isHexId(runId, 32)) return;
  int last = 0;
  // atoi stops at the dash after the digits, so "run-00000007-..." gives 7 and the new run gets
  // 00000008. An empty queue starts again at 1.
  for (auto& name : store_.names())
    if (isRunName(name)) last = std::max(last, std::atoi(name.c_str() + kRunPrefix.size()));
  char seq[16];
  // Padding to eight digits makes byte order equal to number order, which sendHead needs to find
  // the oldest run: unpadded, 10 would sort before 9.
  std::snprintf(seq, sizeof seq, "%08d", last + 1);
  if (store_.write(std::string(kRunPrefix) + seq + "-" + runId, journal))
    eng::Log::info("boards: run " + runId + " waits to be verified");
}

int BoardsClient::queuedRuns() {
  int n = 0;
  for (auto& name : store_.names()) n += isRunName(name) ? 1 : 0;
  return n;
}

void BoardsClient::pump() {
  // Polling comes first, so an answer handed over now can free the queue and let the next run go
  // in this same call.
  transport_.poll();
  if (!runInFlight_ && clocks_.steadySeconds() >= nextAttempt_) sendHead();
}

// names() is in byte order, so the first run name is the oldest. The run stays in the store while
// it is in flight, and a launch cut short sends it again.
void BoardsClient::sendHead() {
  std::string head;
  for (auto& name : store_.names())
    if (isRunName(name)) {
      head = name;
      break;
    }
  if (head.empty() || !player_) return;
  auto journal = store_.read(head);
  // A run whose text cannot be read is dropped, or it would block those behind it; the next pump()
  // tries the following one.
  if (!journal) {
    store_.remove(head);
    return;
  }
  runInFlight_ = true;
  send(
      req("PUT", "/v1/runs/" + runIdOf(head) + "/journal", std::move(*journal), "text/plain"),
      [this, head](const HttpResponse& r) { answered(head, r); }, true);
}

void BoardsClient::retryLater(int retryAfterSeconds) {
  // The wait is 2 s for the first failure, then 4, 8 and so on to 256, and 300 from the ninth.
  // Capping the exponent at 16 keeps the shift within the width of the integer.
  const double wait =
      std::min(kLongestRetrySeconds, kFirstRetrySeconds * static_cast<double>(1u << std::min(failures_, 16)));
  ++failures_;
  // The server's own delay is applied after the cap, so a Retry-After of 600 waits the full 600 s,
  // while one of 1 cannot shorten the wait.
  nextAttempt_ = clocks_.steadySeconds() + std::max(wait, static_cast<double>(retryAfterSeconds));
}

void BoardsClient::answered(const std::string& name, const HttpResponse& r) {
  runInFlight_ = false;
  // The run keeps its place at the head of the queue, so the runs behind it wait as well.
  if (unreachable(r)) {
    retryLater(r.retryAfterSeconds);
    return;
  }
  failures_ = 0;
  nextAttempt_ = 0;
  store_.remove(name);
  RunVerdict verdict;
  if (ok(r)) {
    // The verdict starts out unverified, so a 2xx answer that cannot be read takes the refusal
    // branch below.
    if (auto v = readVerified(r.body)) verdict = *v;
  }
  verdict.runId = runIdOf(name);
  if (verdict.verified) {
    eng::Log::info("boards: run " + verdict.runId + " verified: score " + std::to_string(verdict.score) +
                   ", round " + std::to_string(verdict.round));
  } else {
    const Refusal why = readRefusal(r.status, r.body);
    verdict.refusalCode = why.code;
    verdict.words = why.words;
    lastRefusal_ = why.words;
    // The server kept the store this run started from; the device's went on past it.
    store_.write(kResyncName, verdict.runId);
    eng::Log::warning("boards: run " + verdict.runId + " refused (" + why.code + "): " + why.words);
    if (r.status == 401) forgetPlayer();
  }
  verdicts_.push_back(std::move(verdict));
}

bool BoardsClient::needsServerStore() { return store_.read(kResyncName).has_value(); }

void BoardsClient::fetchServerStore(std::function<void(bool, std::optional<std::string>)> done) {
  if (!player_) {
    done(false, std::nullopt);
    return;
  }
  send(
      req("GET", "/v1/players/me"),
      [this, done = std::move(done)](const HttpResponse& r) {
        // The first value given to `done` tells whether the server gave a readable answer, the
        // second holds the text. An answer without a string under "store" is a success with no
        // text, which differs from a failure.
        auto json = ok(r) ? eng::Json::parse(r.body) : std::nullopt;
        if (r.status == 401) forgetPlayer();
        if (!json || !json->isObject()) {
          done(false, std::nullopt);
          return;
        }
        const eng::Json& store = json->get("store");
        done(true, store.isString() ? std::optional<std::string>(store.asString()) : std::nullopt);
      },
      true);
}

void BoardsClient::serverStoreApplied(bool changed) {
  // The mark is read before it is removed, since its value picks the notice. A takeover is
  // announced whatever `changed` says; a refused run only when the progress really differs.
  const bool takenOver = store_.read(kResyncName) == kTakenOver;
  store_.remove(kResyncName);
  if (takenOver)
    notice_ = "Your progress came back from the boards.";
  else if (changed)
    notice_ = "Your last run was not counted, so the game went back to the progress the boards counted.";
}

void BoardsClient::offerTransfer(std::function<void(std::optional<std::string>, std::string)> done) {
  ensurePlayer([this, done = std::move(done)](bool registered) {
    if (!registered) {
      done(std::nullopt, platform::kBoardsAway);
      return;
    }
    send(
        req("POST", "/v1/players/me/transfer", "{}"),
        [this, done](const HttpResponse& r) {
          auto json = ok(r) ? eng::Json::parse(r.body) : std::nullopt;
          // `code` points into `json`, so it may be used only while `json` is in scope.
          const eng::Json* code = json && json->isObject() ? &json->get("code") : nullptr;
          if (code && code->isString() && platform::validTransferCode(code->asString())) {
            done(code->asString(), "Type this code on your other device within 15 minutes.");
            return;
          }
          if (r.status == 401) forgetPlayer();
          done(std::nullopt, readRefusal(r.status, r.body).words);
        },
        true);
  });
}

void BoardsClient::claimTransfer(std::string code, std::function<void(bool, std::string)> done) {
  auto clean = platform::validTransferCode(code);
  if (!clean) {
    done(false, platform::kTransferCodeRule);
    return;
  }
  send(
      req("POST", "/v1/players/claim", eng::Json::object().with("code", *clean).dump()),
      [this, done = std::move(done)](const HttpResponse& r) {
        std::optional<PlayerIdentity> taken = ok(r) ? readPlayer(r.body) : std::nullopt;
        if (!taken) {
          done(false, readRefusal(r.status, r.body).words);
          return;
        }
        // This device's own player, and what waited to go as them, are let go.
        forgetPlayer();
        for (auto& name : store_.names())
          if (isRunName(name)) store_.remove(name);
        // The new player is set only after forgetPlayer(), which would otherwise wipe it along
        // with `asked_` and the resync mark written below.
        player_ = std::move(taken);
        asked_ = true;  // the player chose on the other device
        savePlayer();
        store_.write(kResyncName, kTakenOver);
        tookOver_ = true;
        eng::Log::info("boards: took over \"" + player_->pseudonym + "\" from another device");
        done(true,
             "Welcome back, " + player_->pseudonym + ": your progress comes back as the game starts again.");
      },
      false);
}

void BoardsClient::setPseudonym(std::string name, std::function<void(bool, std::string)> done) {
  auto clean = platform::validPseudonym(name);
  if (!clean) {
    if (done) done(false, platform::kPseudonymRule);
    return;
  }
  ensurePlayer([this, name = std::move(*clean), done = std::move(done)](bool registered) {
    if (!registered) {
      if (done) done(false, platform::kBoardsAway);
      return;
    }
    send(
        req("PATCH", "/v1/players/me", eng::Json::object().with("pseudonym", name).dump()),
        [this, done](const HttpResponse& r) {
          // player_ is checked again because another answer, such as a 401, may have cleared it
          // while this request was under way.
          std::optional<PlayerIdentity> now = ok(r) && player_ ? readPlayer(r.body, &*player_) : std::nullopt;
          if (now) {
            player_ = std::move(now);
            savePlayer();
            if (done) done(true, "You appear as " + player_->pseudonym + ".");
            return;
          }
          if (r.status == 401) forgetPlayer();
          if (done) done(false, readRefusal(r.status, r.body).words);
        },
        true);
  });
}

void BoardsClient::load(std::string_view board, platform::BoardSpan span,
                        std::function<void(platform::PublicBoard)> done) {
  // The result of the registration is ignored: the board is asked for even without a player, and
  // then no row can be marked as the player's own.
  ensurePlayer([this, board = std::string(board), span, done = std::move(done)](bool) {
    const std::string query = std::string("?span=") + spanName(span);
    send(
        req("GET", "/v1/boards/" + board + query + "&limit=" + std::to_string(kTopRows)),
        [this, board, query, done](const HttpResponse& r) {
          platform::PublicBoard page;
          auto top = ok(r) ? readEntries(r.body, player_ ? player_->playerId : "") : std::nullopt;
          if (!top) {
            // The page goes back as it was built, without `online` being set, which is how the
            // caller learns that the board did not load.
            done(page);
            return;
          }
          page.online = true;
          page.top = std::move(*top);
          fetchAround(board, query, std::move(page), done);
        },
        true);
  });
}

void BoardsClient::fetchAround(const std::string& board, const std::string& query, platform::PublicBoard page,
                               const std::function<void(platform::PublicBoard)>& done) {
  if (!player_) {
    done(std::move(page));
    return;
  }
  // `query` already starts with "?", so further parameters join with "&", as in
  // "/around?span=week&n=2".
  send(
      req("GET", "/v1/boards/" + board + "/around" + query + "&n=" + std::to_string(kAroundRows)),
      [this, page = std::move(page), done](const HttpResponse& r) mutable {
        // Failing here costs only the rows around the player: the page still goes back with the
        // top rows already in it.
        if (ok(r)) {
          if (auto around = readEntries(r.body, player_ ? player_->playerId : ""))
            page.around = std::move(*around);
          if (auto json = eng::Json::parse(r.body); json && json->get("me").isObject()) {
            const eng::Json& me = json->get("me");
            if (me.get("rank").isNumber()) page.myRank = static_cast<int>(me.get("rank").asNumber());
            if (me.get("value").isNumber()) page.myValue = static_cast<long long>(me.get("value").asNumber());
          }
        }
        done(std::move(page));
      },
      true);
}

std::optional<bool> BoardsClient::appearsPublicly() const {
  // No value means the player has not chosen yet, which differs from a chosen false.
  if (!player_ || !asked_) return std::nullopt;
  return player_->isPublic;
}

void BoardsClient::setAppearsPublicly(bool on, std::function<void(bool)> done) {
  ensurePlayer([this, on, done = std::move(done)](bool registered) {
    if (!registered) {
      if (done) done(false);
      return;
    }
    send(
        req("PATCH", "/v1/players/me", eng::Json::object().with("public", on).dump()),
        [this, done](const HttpResponse& r) {
          std::optional<PlayerIdentity> now = ok(r) && player_ ? readPlayer(r.body, &*player_) : std::nullopt;
          const bool saved = now.has_value();
          if (saved) {
            player_ = std::move(now);
            // Set only once the server has accepted the choice, so a failed first attempt leaves
            // the question open.
            asked_ = true;
            savePlayer();
          }
          if (done) done(saved);
        },
        true);
  });
}

void BoardsClient::deleteMyData(std::function<void(bool, std::string)> done) {
  // With no player there is nothing to ask the server for, so this succeeds without a request.
  if (!player_) {
    if (done) done(true, "Nothing of yours is kept on the boards.");
    return;
  }
  send(
      req("DELETE", "/v1/players/me"),
      [this, done = std::move(done)](const HttpResponse& r) {
        // A player the server no longer knows is deleted already.
        if (ok(r) || r.status == 401 || r.status == 404) {
          // Local data goes only after the server's answer; on another failure the player and the
          // token stay, so the deletion can be tried again.
          forgetPlayer();
          for (auto& name : store_.names())
            if (isRunName(name)) store_.remove(name);
          if (done) done(true, "Your data was deleted from the boards.");
          return;
        }
        if (done) done(false, readRefusal(r.status, r.body).words);
      },
      true);
}

}  // namespace services
