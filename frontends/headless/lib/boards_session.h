// A headless session played for the boards server (--boards-url): the player and a ticket are
// taken before the game starts, the session starts from the ticket's seed and clock and is
// recorded, and its journal goes to the server when the session ends, behind any runs still
// waiting from before. Runs the server cannot take now wait in the data folder for the next one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "frontends/headless/lib/transport_factory.h"

namespace eng {
class World;
}
namespace services {
class BoardsClient;
class FolderBoardsStore;
}  // namespace services

namespace headless {

struct BoardsTicket {
  std::string runId;
  std::uint64_t seed = 0;
  std::string clockStart;  // ISO-8601 UTC
};

class BoardsSession {
 public:
  // Nothing (with *error) when the address is not one the transport takes.
  static std::unique_ptr<BoardsSession> open(const std::string& url, const std::string& dataDir,
                                             const TransportFactory& transports, std::string* error);
  ~BoardsSession();

  // Waits for the player and a ticket (a few seconds at most); nothing when neither the server
  // nor a spare ticket gives one. Before that, the runs waiting are sent, and when one was refused
  // (or the player was taken over from another device) the session starts from the store the
  // server keeps (see catchUpWithServer).
  std::optional<BoardsTicket> ticket();
  // Where the session's journal is written while it plays.
  std::string recordingPath() const { return folder_ + "/recording.journal"; }
  // The boards the game's screens show, answered as frames pass.
  void install(eng::World& world);
  // Puts the recorded journal behind the runs waiting; they go as frames pass. A session in which
  // the player took over another device's player is not sent (it began as the player let go).
  void queue(const std::string& runId);
  // The player took over another device's player: a window ends the session now, so the next
  // starts from the progress the boards keep for them.
  bool wantsRestart() const;
  // Sends what waits until all is answered, the server is away, or `seconds` have passed.
  void sendWaiting(double seconds);
  // Waits until every request asked is answered (a picture of what the boards show).
  void settle(double seconds);
  // Both: the end of a headless session.
  void submit(const std::string& runId) {
    queue(runId);
    sendWaiting(kSubmitWaitSeconds);
  }
  // A server replays a long session in a few seconds; this is the most a session waits for it.
  static constexpr double kSubmitWaitSeconds = 60;
  // The most a session waits for the answers to what it asked (a board, a change).
  static constexpr double kAnswerWaitSeconds = 5;
  // The verdicts of this session and how many runs still wait.
  eng::Json report();

 private:
  BoardsSession(std::unique_ptr<services::HttpTransport> transport, std::string dataDir);
  void waitUntil(const std::function<bool()>& done, double seconds);
  // A refused run leaves the device's store where the server will not take it again, and a player
  // taken over from another device has their progress on the server: once every waiting run is
  // answered, the device's store is set aside in the boards' folder and the server's written in
  // its place (a fresh store when the server has none).
  void catchUpWithServer();

  std::unique_ptr<services::HttpTransport> transport_;
  std::string dataDir_;
  std::string folder_;
  std::unique_ptr<services::FolderBoardsStore> store_;
  std::shared_ptr<services::BoardsClient> client_;
};

}  // namespace headless
