// The boards build's recorder: the boards client over the page's fetch, its player, tickets and
// waiting runs in localStorage, and each life a headless runner started from a ticket's seed and
// clock and recorded. Runs go to the server in the order they ended, as the client sends them.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "frontends/headless/lib/runner.h"
#include "frontends/web/core/storage_boards_store.h"
#include "frontends/web/lib/fetch_transport.h"
#include "frontends/web/lib/session_recorder.h"
#include "services/boards/boards_client.h"

namespace web {

// localStorage key of the boards client's texts (its backup and damaged copies beside it).
inline constexpr const char* kBoardsClientKey = "talverin.boards";
// The longest a life waits for its ticket before it starts unrecorded.
inline constexpr double kTicketWaitSeconds = 5;

class BoardsRecorder : public SessionRecorder {
 public:
  // basePath: the server's API on the page's origin ("" for its root).
  explicit BoardsRecorder(std::string basePath);
  ~BoardsRecorder() override;

  bool ready() override;
  app::App& start(const app::AppConfig& page) override;
  bool act(const char* verb, std::vector<std::string> args) override;
  void step() override { runner_->step(); }
  bool over() override;
  void finish() override;
  eng::Json report() override;

 private:
  FetchTransport transport_;
  StorageBoardsStore store_;
  std::shared_ptr<services::BoardsClient> client_;
  std::unique_ptr<headless::Runner> runner_;
  // The next life's ticket: asked (at askedAt_), answered; each ask has its number, so a late
  // answer for a life that started without it is dropped.
  int asks_ = 0;
  bool asked_ = false, answered_ = false;
  double askedAt_ = 0;
  std::optional<services::RunTicket> ticket_;
  std::optional<std::string> recording_;  // the run id of the life in play, when recorded
};

}  // namespace web
