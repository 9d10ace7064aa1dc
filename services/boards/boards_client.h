// The game's client of its boards server, written once for every front end over one transport:
// the player (registered on first need, kept in the store), tickets for recorded sessions, the
// runs waiting to be verified, and the boards the leaderboard screen shows.
//
// Runs go one at a time in the order they ended. A run leaves the queue once the server has
// answered it for good (verified or refused): each is sent until it is answered, and answered once
// (the server is idempotent by run id, so a resend after a lost answer changes nothing). While the
// server cannot be reached (no answer, a 5xx, a 429) the queue waits 2 s, then twice as long each
// time up to 5 min, or as long as Retry-After asks; an answer to any other request (the server is
// back) ends the wait.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/public_boards.h"
#include "services/boards/boards_answers.h"
#include "services/boards/boards_store.h"
#include "services/boards/http_transport.h"

namespace services {

inline constexpr double kFirstRetrySeconds = 2;
inline constexpr double kLongestRetrySeconds = 300;
// A spare ticket is used only while this much of its life is left.
inline constexpr std::int64_t kTicketMarginSeconds = 600;

class BoardsClient : public platform::PublicBoards {
 public:
  struct Clocks {
    std::function<double()> steadySeconds;      // for the retry schedule
    std::function<std::int64_t()> unixSeconds;  // for tickets' expiry
  };
  BoardsClient(HttpTransport& transport, BoardsStore& store, Clocks clocks);

  bool hasPlayer() const { return player_.has_value(); }
  const std::optional<PlayerIdentity>& player() const { return player_; }
  // Registers the player when there is none yet; answers whether there is one.
  void ensurePlayer(std::function<void(bool)> done);
  // A ticket for the next recorded session: a fresh one from the server, or (offline) the spare
  // kept from before while it is good. A new spare is asked for whenever one is used.
  void takeTicket(std::function<void(std::optional<RunTicket>)> done);

  // Puts a finished session's journal behind the runs already waiting.
  void queueRun(const std::string& runId, std::string_view journal);
  int queuedRuns();
  // Hands over the transport's answers and sends the next run when it is due (each frame).
  void pump();
  // Nothing sent and unanswered.
  bool idle() const { return transport_.pending() == 0; }
  // Whether the queue waits for its retry time (the server could not be reached).
  bool waitingToRetry() const { return failures_ > 0; }
  const std::vector<RunVerdict>& verdicts() const { return verdicts_; }

  // A refused run leaves the device's store ahead of the one the server keeps, which every later
  // run would start from and be refused for: until the next session starts from the server's
  // store, the client remembers that it must (kept across launches).
  bool needsServerStore();
  // The server's store for the player: answered with whether the server answered, and its text
  // (none for a fresh store, when no run of the player was verified yet).
  void fetchServerStore(std::function<void(bool answered, std::optional<std::string> store)> done);
  // The next session starts from the server's store; `changed` when it differs from the device's.
  void serverStoreApplied(bool changed);
  // Another device's player was taken over since the session started: its run (begun as the
  // player let go) is not sent, and a window starts the next session now.
  bool tookOverAPlayer() const { return tookOver_; }
  void sessionRestarted() { tookOver_ = false; }

  // platform::PublicBoards
  void load(std::string_view board, platform::BoardSpan span,
            std::function<void(platform::PublicBoard)> done) override;
  std::optional<bool> appearsPublicly() const override;
  void setAppearsPublicly(bool on, std::function<void(bool saved)> done) override;
  std::string pseudonym() const override { return player_ ? player_->pseudonym : std::string(); }
  void deleteMyData(std::function<void(bool deleted, std::string words)> done) override;
  std::string lastRefusal() const override { return lastRefusal_; }
  void setPseudonym(std::string name, std::function<void(bool saved, std::string words)> done) override;
  std::string notice() const override { return notice_; }
  void offerTransfer(std::function<void(std::optional<std::string>, std::string)> done) override;
  void claimTransfer(std::string code, std::function<void(bool, std::string)> done) override;

 private:
  void loadPlayer();
  void savePlayer();
  void forgetPlayer();
  void send(HttpRequest request, std::function<void(HttpResponse)> done, bool authorised);
  void askSpareTicket(std::function<void(std::optional<RunTicket>)> then);
  std::optional<RunTicket> takeSpare();
  void sendHead();
  void answered(const std::string& name, const HttpResponse& response);
  void retryLater(int retryAfterSeconds);
  void fetchAround(const std::string& board, const std::string& query, platform::PublicBoard page,
                   const std::function<void(platform::PublicBoard)>& done);

  HttpTransport& transport_;
  BoardsStore& store_;
  Clocks clocks_;
  std::optional<PlayerIdentity> player_;
  bool asked_ = false;                                  // the player answered whether to appear on the boards
  std::vector<std::function<void(bool)>> registering_;  // waiting for the one registration asked
  bool runInFlight_ = false;
  int failures_ = 0;
  double nextAttempt_ = 0;
  std::vector<RunVerdict> verdicts_;
  std::string lastRefusal_;
  std::string notice_;
  bool tookOver_ = false;
};

}  // namespace services
