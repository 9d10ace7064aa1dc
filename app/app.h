// The application shared by every front end: a world with the engine modules,
// the service stand-ins and the game's scenes, started from the loader scene.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/world.h"

namespace app {

struct AppConfig {
  std::string dataDir;  // preference file, logs and cache; empty keeps preferences in memory
  // Where the game services keep the leaderboards when there is no data folder (the web page's
  // storage); none keeps them in memory.
  std::shared_ptr<eng::PrefsBackend> boardsStore;
  std::uint64_t seed = 1;
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Headless and tests run on a simulated wall clock that starts at this moment (2026-01-01 00:00 UTC).
  bool simulatedClock = true;
  std::int64_t clockStartUtcTicks = 639028224000000000LL;
  // A first launch shows the game's consent page and waits for the player's answer (the window and
  // the web page); otherwise it starts with consent given, and a script may still answer the page.
  bool askConsentAtFirstLaunch = false;
  // Asked before each save of the store; false (with why) keeps it unsaved, as when the data
  // folder's lock is lost to another session. Empty: saves are always allowed.
  std::function<bool(std::string* why)> maySave;
  // Runs after the engine and services are installed, before the first scene starts (tests, tools).
  std::function<void(eng::World&)> beforeStart;
};

class App {
 public:
  explicit App(AppConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  eng::World& world() { return *world_; }
  const AppConfig& config() const { return config_; }
  // Runs one frame of dt seconds, with this world's publisher kit the live one.
  void frame(float dt);
  // Pause and resume from the front end: the store is flushed on pause.
  void setPaused(bool paused);

  // What the game exposes to tools and tests; each probe adds its fields.
  using StateProbe = std::function<void(eng::World&, eng::Json& state)>;
  void addStateProbe(StateProbe probe) { probes_.push_back(std::move(probe)); }
  eng::Json state();

 private:
  AppConfig config_;
  std::unique_ptr<eng::World> world_;
  std::vector<StateProbe> probes_;
};

}  // namespace app
