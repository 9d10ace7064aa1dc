// The API's calls, apart from HTTP: players, tickets, verified runs and the boards. The service
// keeps nothing of its own between calls beyond the ranks it was given: several processes serve
// side by side on one store (with ranks in Redis).
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/ranks/ranks.h"
#include "server/service/answer.h"
#include "server/service/secrets.h"
#include "server/store/store.h"
#include "server/verify/replay.h"

namespace server {

struct ServiceConfig {
  // The settings files a journal must carry, name and contents (by default none: the game's own
  // defaults). leaderboards.json, the device's own record of its bests, may come as it is.
  std::vector<std::pair<std::string, std::string>> settingsFiles;
  ReplayLimits limits;
  std::int64_t ticketSeconds = 6 * 3600;
  std::int64_t transferSeconds = 15 * 60;  // how long a code to take a player to another device holds
  // How much sooner than its play time a run may arrive (the client's clock and the network).
  std::int64_t slackSeconds = 5;
};

class BoardsService {
 public:
  using Now = std::function<std::int64_t()>;  // unix seconds

  // reads serves the boards' pseudonyms and rank rebuilds (a standby may do it); writes the rest.
  BoardsService(Store& writes, Store& reads, Ranks& ranks, TicketSigner signer, ServiceConfig config,
                Now now);

  // The player whose token the Authorization header carries.
  std::optional<Player> authenticate(std::string_view authorization);

  Answer createPlayer(std::string_view body);
  Answer me(const Player& player);
  Answer changeMe(const Player& player, std::string_view body);
  Answer deleteMe(const Player& player);
  // A fresh code another device takes this player over with, in place of any before it.
  Answer offerTransfer(const Player& player);
  // The player a code was offered for, with a new token for the device that claims them: the old
  // device's token signs in no more (one player, one device).
  Answer claimTransfer(std::string_view body);

  Answer startRun(const Player& player);
  Answer submitJournal(const Player& player, std::string_view runId, std::string_view journal);

  Answer board(Board board, Span span, int limit, std::string_view cursor);
  Answer around(const Player& player, Board board, Span span, int n);

 private:
  std::vector<std::string> periodsNow() const;
  // Removes long-expired tickets, at most once in a while.
  void sweepTickets(std::int64_t now);
  void ensureBuilt(Board board, const std::string& period);
  // The verification of a journal against its ticket; an answer when refused.
  std::optional<Answer> refuse(const Player& player, const Ticket& ticket, const headless::Journal& journal);
  Answer runAnswer(const VerifiedRun& run, const Player& player);
  void showOnBoards(const Player& player);
  void hideFromBoards(const Player& player);

  Store& writes_;
  Store& reads_;
  Ranks& ranks_;
  TicketSigner signer_;
  ServiceConfig config_;
  Now now_;
  std::mutex buildMutex_;
  std::atomic<std::int64_t> lastSweep_{0};
};

}  // namespace server
