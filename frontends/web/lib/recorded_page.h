// The page that records every session for a boards server: each life of the game steps at the
// fixed 1/60 s (as many steps as the display's time asks, at most three a refresh), its input
// reaches it as script actions, and pauses, resizes and the time away are actions too, so the
// journal holds all the session took. A life ends at the reload after a game over; the next
// starts once the recorder has its ticket, from the store the last one left.
#pragma once
#include "frontends/web/lib/page.h"
#include "frontends/web/lib/recorded_input.h"
#include "frontends/web/lib/session_recorder.h"

namespace web {

class RecordedPage : public Page {
 public:
  explicit RecordedPage(std::unique_ptr<SessionRecorder> recorder) : recorder_(std::move(recorder)) {}
  ~RecordedPage() override;
  eng::Json webState() override;

 protected:
  bool startGame(std::string*) override { return true; }  // the first life waits for its ticket
  void listen(InputTarget& target) override;
  void advance() override;
  void pauseGame(bool paused) override;

 private:
  bool startLife();
  void endLife();

  std::unique_ptr<SessionRecorder> recorder_;
  RecordedInput input_;
  bool living_ = false;
  double lastRefresh_ = -1;  // seconds; -1 after a pause or a new life
  double lag_ = 0;
  double pausedAt_ = 0;
};

}  // namespace web
