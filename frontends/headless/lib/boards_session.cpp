/*
 * Wraps the boards client, which answers later, in waits with a time limit, so a session can begin
 * and end in a fixed order. ticket() sends old runs, takes the server's store if the client needs
 * it, and then asks for a ticket; queue() hands over the journal once the recording is finished.
 * All waits go through waitUntil, which pumps the client itself. While the game plays, the frame
 * hook added by install() does the pumping.
 */
#include "frontends/headless/lib/boards_session.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/prefs_file.h"
#include "engine/core/world.h"
#include "platform/services.h"
#include "services/boards/boards_client.h"
#include "services/boards/private_files.h"

namespace headless {

namespace {
// The limit is for each wait, not for ticket() as a whole, which can go through up to four of
// them.
constexpr double kTicketWaitSeconds = 10;
constexpr const char* kSetAsideStore = "store-set-aside";

// Measures waits, so a change of the system's date does not stretch or cut them.
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
std::int64_t unixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

std::unique_ptr<BoardsSession> BoardsSession::open(const std::string& url, const std::string& dataDir,
                                                   const TransportFactory& transports, std::string* error) {
  if (!transports) return *error = "this build cannot reach a boards server", nullptr;
  auto transport = transports(url, error);
  if (!transport) return nullptr;
  // The constructor is private, which make_unique could not call.
  return std::unique_ptr<BoardsSession>(new BoardsSession(std::move(transport), dataDir));
}

// Members are built in the order the header declares them. The folder is made from the member
// dataDir_ because the parameter has been moved from by then, and the client comes last because it
// is given the transport and the store.
BoardsSession::BoardsSession(std::unique_ptr<services::HttpTransport> transport, std::string dataDir)
    : transport_(std::move(transport)),
      dataDir_(std::move(dataDir)),
      folder_(dataDir_ + "/boards"),
      store_(std::make_unique<services::FolderBoardsStore>(folder_)),
      client_(std::make_shared<services::BoardsClient>(
          *transport_, *store_, services::BoardsClient::Clocks{steadySeconds, unixSeconds})) {}

BoardsSession::~BoardsSession() {
  // The client goes first, as it was built on the transport. This drops just the session's own
  // share; install() hands the client to the world too, so callers let the runner go before this
  // object.
  client_.reset();
  transport_.reset();  // stops its thread before anything it answers to is gone
}

// A condition that already holds returns at once without pumping. Otherwise the client is pumped
// until it holds or the time is up; callers look at their own state to tell which.
void BoardsSession::waitUntil(const std::function<bool()>& done, double seconds) {
  const double until = steadySeconds() + seconds;
  while (!done() && steadySeconds() < until) {
    client_->pump();
    // Checked again after the pump so that an answer just received does not cost another sleep.
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void BoardsSession::catchUpWithServer() {
  if (client_->queuedRuns() > 0) sendWaiting(kTicketWaitSeconds);
  // While a run still waits for its answer, the device's store is left alone and the exchange is
  // put off to a later session.
  if (client_->queuedRuns() > 0 || !client_->needsServerStore()) return;
  bool answered = false, reached = false;
  std::optional<std::string> text;
  client_->fetchServerStore([&](bool ok, std::optional<std::string> store) {
    answered = true;
    reached = ok;
    text = std::move(store);
  });
  waitUntil([&] { return answered; }, kTicketWaitSeconds);
  if (!reached) return;  // asked again at the next session
  std::string why;
  // No store on the server means an empty one, which replaces the device's; text that cannot be
  // decoded leaves the device's in place.
  const std::optional<eng::PrefMap> server = text ? eng::decodePrefs(*text, &why) : eng::PrefMap{};
  if (!server) {
    eng::Log::error("boards: the server's store cannot be read (" + why + "); the device's is kept");
    return;
  }
  // Works on the files directly, which is why ticket() has to be called before the session's
  // runner is made.
  eng::FilePrefsBackend prefs(dataDir_);
  const eng::PrefMap device = prefs.load();
  const bool changed = device != *server;
  if (changed) {
    // The device's store is copied aside first, and the short circuit skips the commit if that
    // copy fails, so progress is not overwritten without a copy.
    if (!services::writePrivateFile(folder_ + "/" + kSetAsideStore, eng::encodePrefs(device)) ||
        !prefs.commit(*server)) {
      eng::Log::error("boards: the server's store cannot be written over the device's; it is kept");
      return;
    }
    eng::Log::warning(
        "boards: this session starts from the progress the server keeps for the player (a run "
        "was refused, or the player came from another device); the device's own is kept in "
        "boards/" +
        std::string(kSetAsideStore));
  }
  // Reached once the two stores agree, whether they already did or the server's was just written;
  // the failures above return before it.
  client_->serverStoreApplied(changed);
}

std::optional<BoardsTicket> BoardsSession::ticket() {
  // The order matters: the store is settled before the ticket is taken, because the session starts
  // from both.
  client_->sessionRestarted();
  catchUpWithServer();
  bool answered = false;
  std::optional<services::RunTicket> ticket;
  client_->takeTicket([&](std::optional<services::RunTicket> t) {
    ticket = std::move(t);
    answered = true;
  });
  waitUntil([&] { return answered; }, kTicketWaitSeconds);
  // The spare asked for the next session.
  waitUntil([&] { return client_->idle(); }, kTicketWaitSeconds);
  if (!ticket) return std::nullopt;
  return BoardsTicket{ticket->runId, ticket->seed, ticket->clockStart};
}

void BoardsSession::install(eng::World& world) {
  auto& s = platform::services(world);
  s.publicBoards = client_;
  // The hook borrows the client by bare pointer and does not keep it alive itself.
  s.addFrameHook([client = client_.get()](eng::World&) { client->pump(); });
}

bool BoardsSession::wantsRestart() const { return client_->tookOverAPlayer(); }

void BoardsSession::queue(const std::string& runId) {
  // The recording is deleted here too, though its run is not sent.
  if (client_->tookOverAPlayer()) {
    ::unlink(recordingPath().c_str());
    eng::Log::info("boards: run " + runId + " began as the player let go; it is not sent");
    return;
  }
  // The file is removed after its contents have been queued; one that cannot be read stays where
  // it is.
  if (auto journal = services::readPrivateFile(recordingPath())) {
    client_->queueRun(runId, *journal);
    ::unlink(recordingPath().c_str());
  } else {
    eng::Log::error("boards: the session's journal cannot be read from " + recordingPath());
  }
}

void BoardsSession::settle(double seconds) {
  waitUntil([&] { return client_->idle(); }, seconds);
}

void BoardsSession::sendWaiting(double seconds) {
  // Stops early when the client is waiting to retry and has no request open, so a server that is
  // away does not use up the whole time. Waiting to retry is not enough alone, as another request
  // may still be under way.
  waitUntil([&] { return client_->queuedRuns() == 0 || (client_->waitingToRetry() && client_->idle()); },
            seconds);
}

// Verified runs carry score and round, with a rank left out when there is none; refused runs carry
// the refusal code and its words instead.
eng::Json BoardsSession::report() {
  eng::Json verdicts = eng::Json::array();
  for (const services::RunVerdict& v : client_->verdicts()) {
    eng::Json entry = eng::Json::object().with("runId", v.runId).with("verified", v.verified);
    if (v.verified) {
      entry.set("score", static_cast<double>(v.score));
      entry.set("round", static_cast<double>(v.round));
      if (v.scoreRankAll) entry.set("scoreRank", *v.scoreRankAll);
      if (v.roundRankAll) entry.set("roundRank", *v.roundRankAll);
    } else {
      entry.set("refusal", v.refusalCode);
      entry.set("words", v.words);
    }
    verdicts.push(std::move(entry));
  }
  return eng::Json::object()
      .with("player", client_->pseudonym())
      .with("verdicts", std::move(verdicts))
      .with("waiting", client_->queuedRuns());
}

}  // namespace headless
