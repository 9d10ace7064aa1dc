// A page whose sessions are recorded for a boards server (the boards build's page): each life of
// the game (from its start to the reload after a game over) is a headless runner stepping at its
// fixed 1/60 s, fed the page's input as the runner's script actions, so its journal replays on
// the server. The page asks for a life, steps it, feeds it and ends it; the recorder takes the
// ticket, writes the journal and queues it for the server.
#pragma once
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/json.h"

namespace web {

class SessionRecorder {
 public:
  virtual ~SessionRecorder() = default;
  // Called each display refresh between lives: true once the next life may start (its ticket
  // came, or the wait for one is over and it plays unrecorded).
  virtual bool ready() = 0;
  // Starts a life with the page's settings (its size, store and services; the seed when it has
  // no ticket).
  virtual app::App& start(const app::AppConfig& page) = 0;
  // An action for the next step ("press X Y", "pause on", ...); false when the runner refuses it.
  virtual bool act(const char* verb, std::vector<std::string> args) = 0;
  virtual void step() = 0;
  // The life reached the reload after a game over.
  virtual bool over() = 0;
  // Ends the life (its world goes): its journal waits to be sent.
  virtual void finish() = 0;
  // What the page's tests read: whether the life is recorded, the runs waiting, the verdicts.
  virtual eng::Json report() = 0;
};

}  // namespace web
