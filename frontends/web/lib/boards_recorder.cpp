/*
 * Plays lives one at a time on a headless runner and hands their journals to the boards client.
 * ready asks for a ticket and waits for it, start builds the runner from it, act, step and over
 * work on that runner, and finish queues the journal and drops the runner. runner_ is therefore
 * set only from start to finish, and the calls between rely on it. A life without a usable ticket
 * is played the same way but leaves no journal.
 */
#include "frontends/web/lib/boards_recorder.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <unistd.h>

#include "daily/calendar.h"
#include "engine/core/log.h"
#include "frontends/web/lib/browser.h"
#include "platform/services.h"
#include "services/boards/private_files.h"

namespace web {

namespace {
// The journal of the life in play, in the page's memory file system.
constexpr const char* kJournalPath = "/tmp/talverin-session.journal";
// The loader, then the game scene: a load after these is the reload after a game over.
constexpr int kFirstGameSceneLoad = 2;

double steadySeconds() { return emscripten_get_now() / 1000.0; }
std::int64_t unixSeconds() { return static_cast<std::int64_t>(emscripten_date_now() / 1000.0); }
std::int64_t utcTicksNow() {
  constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
  // A tick is 100 ns, so a millisecond has 10000.
  return kUnixEpochTicks + static_cast<std::int64_t>(emscripten_date_now()) * 10000;
}
}  // namespace

BoardsRecorder::BoardsRecorder(std::string basePath)
    : transport_(std::move(basePath)),
      store_(std::make_shared<StoragePrefsBackend>(std::make_shared<browser::LocalStorage>(),
                                                   kBoardsClientKey, "boards")),
      client_(std::make_shared<services::BoardsClient>(
          transport_, store_, services::BoardsClient::Clocks{steadySeconds, unixSeconds})) {}

// The runner's world points at the client, so it goes while the client is still alive.
BoardsRecorder::~BoardsRecorder() { runner_.reset(); }

bool BoardsRecorder::ready() {
  // Between lives no world runs the frame hook that pumps the client, so it is done here.
  client_->pump();
  if (!asked_) {
    asked_ = true;
    answered_ = false;
    askedAt_ = steadySeconds();
    ticket_.reset();
    client_->takeTicket([this, ask = ++asks_](std::optional<services::RunTicket> ticket) {
      // asked_ is false from start until the next ask, which drops an answer that comes during the
      // life; the number drops one that comes after a newer ask.
      if (ask != asks_ || !asked_) return;
      ticket_ = std::move(ticket);
      answered_ = true;
    });
  }
  // An answer without a ticket also ends the wait.
  return answered_ || steadySeconds() - askedAt_ > kTicketWaitSeconds;
}

app::App& BoardsRecorder::start(const app::AppConfig& page) {
  headless::Options options;
  options.screenWidth = page.screenWidth;
  options.screenHeight = page.screenHeight;
  options.seed = page.seed;
  options.nowUtcTicks = utcTicksNow();
  options.askConsent = true;  // no promotion library here: the game asks the player
  options.quiet = true;
  options.boardsUrl = "page";
  options.boardsStore = page.boardsStore;
  // The page's own preparation runs first, so the client set here replaces any it put there. The
  // hook's bare pointer holds because client_ outlives the runner.
  options.prepareWorld = [prepare = page.beforeStart, client = client_](eng::World& world) {
    prepare(world);
    auto& services = platform::services(world);
    services.publicBoards = client;
    services.addFrameHook([c = client.get()](eng::World&) { c->pump(); });
  };
  // A ticket whose clock does not parse is treated as none: seed and clock are taken together or
  // not at all.
  auto start = ticket_ ? daily::parseIso8601(ticket_->clockStart) : std::nullopt;
  if (ticket_ && start) {
    options.seed = ticket_->seed;
    options.nowUtcTicks = *start;
  } else {
    ticket_.reset();
    eng::Log::warning("boards: no ticket from the server: this session is played, not recorded");
  }
  // Lets the next ready() ask for a new ticket.
  asked_ = false;
  runner_ = std::make_unique<headless::Runner>(options);
  std::string error;
  recording_.reset();
  // When recording cannot begin, the life is still played, and the empty recording_ tells finish
  // to queue nothing.
  if (ticket_ && runner_->record(kJournalPath, &error))
    recording_ = ticket_->runId;
  else if (ticket_)
    eng::Log::error("boards: " + error);
  return runner_->app();
}

bool BoardsRecorder::act(const char* verb, std::vector<std::string> args) {
  std::string error;
  return runner_->queue({0, 0, verb, std::move(args)}, &error);
}

// The loader is load 1 and the game scene load 2, so the third completed load ends the life.
bool BoardsRecorder::over() { return runner_->app().world().scenes().loadsCompleted() > kFirstGameSceneLoad; }

void BoardsRecorder::finish() {
  // The journal has to be finished before it is read back below.
  runner_->finishRecording();
  if (recording_) {
    if (auto journal = services::readPrivateFile(kJournalPath))
      client_->queueRun(*recording_, *journal);
    else
      eng::Log::error("boards: the session's journal cannot be read back");
    ::unlink(kJournalPath);
  }
  recording_.reset();
  // Ends the app that start returned; references to it must not be used after this.
  runner_.reset();
}

eng::Json BoardsRecorder::report() {
  eng::Json verdicts = eng::Json::array();
  for (const services::RunVerdict& v : client_->verdicts()) {
    // A verified run carries its score, a refused one its refusal code.
    eng::Json entry = eng::Json::object().with("verified", v.verified);
    if (v.verified) entry.set("score", static_cast<double>(v.score));
    if (!v.verified) entry.set("refusal", v.refusalCode);
    verdicts.push(std::move(entry));
  }
  return eng::Json::object()
      .with("recording", recording_.has_value())
      .with("waiting", client_->queuedRuns())
      .with("verdicts", std::move(verdicts));
}

}  // namespace web
