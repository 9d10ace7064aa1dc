// The headless runner: the app at a fixed 1/60 s step with a seed, a data
// folder and a scripted input, ending in a JSON dump of what happened.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/core/capped_log_file.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "frontends/headless/lib/journal.h"
#include "frontends/headless/lib/options.h"
#include "frontends/headless/lib/script.h"
#include "frontends/headless/lib/transport_factory.h"

namespace headless {

inline constexpr float kFrameTime = 1.0f / 60.0f;
// The dump carries the latest log lines (and the count of all); the data folder's log.txt has the
// latest ones, up to kLogFileBytes, and log.txt.1 the ones before them.
inline constexpr std::size_t kDumpedLogLines = 1000;
inline constexpr std::size_t kLogFileBytes = 256u << 10;
// A script or journal that clicks a control of the consent page starts as a player's first launch does
// on the window: the page opens and the kit waits for the answer. Others keep the first-launch default.
inline constexpr std::string_view kConsentPageName = "ConsentScreen";

class Runner {
 public:
  // With a journal, the run starts as the recorded one did (seed, screen, store, settings files)
  // and takes the journal's inputs instead of a script.
  explicit Runner(Options options, const Journal* replay = nullptr);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Loads the script; false with *error naming the line when it is bad.
  bool loadScript(const std::string& text, std::string* error);
  // Runs every frame; returns the process exit code.
  int run();
  // Runs the next frame: its script actions, then the frame itself.
  void step();
  // Queues an action for the next frame, as a script line for that frame would; false (with *error)
  // when the script parser would reject it. Tools that play use this, so journals record them.
  bool queue(ScriptAction action, std::string* error);
  // Starts a journal of this run; before the first frame only. False (with *error) when it cannot.
  bool record(const std::string& path, std::string* error);
  // Ends the journal with the frame count and the end-state hash (also done on destruction).
  void finishRecording();
  // FNV-1a 64 of the store and the game state now; the dump carries it as "hash".
  std::uint64_t stateHash() const { return endStateHash(*app_); }
  eng::Json dump() const;

  app::App& app() { return *app_; }
  const Options& options() const { return options_; }
  int frame() const { return frame_; }
  // Runs fn just before the given frame (used by verbs that span frames).
  void at(int frame, std::function<void()> fn);
  // The verbs scripts may use; later features add theirs.
  static VerbTable& verbs();

 private:
  void runActionsFor(int frame);
  void askConsentWhenScripted();

  Options options_;
  eng::LogCapture capture_{kDumpedLogLines};
  int fileSink_ = 0;
  int stderrSink_ = 0;
  std::unique_ptr<eng::CappedLogFile> logFile_;
  bool logFileFailing_ = false;  // a failed append is logged once, until one works again
  std::unique_ptr<app::App> app_;
  std::vector<ScriptAction> actions_;
  std::size_t nextAction_ = 0;
  std::vector<std::pair<int, std::function<void()>>> later_;
  int frame_ = 0;
  Journal start_;  // what the run started from, for a journal
  JournalWriter journal_;
  std::string tempDataDir_;  // made for a replay that needs settings files and got no data folder
};

// Adds the built-in verbs (input, clicks) to a table.
void registerBuiltinVerbs(VerbTable& table);
// One line per control of the loaded scenes, shown or not: its path and the operation it calls.
std::vector<std::string> listControls(app::App& app);

// The whole program: parse arguments, run, write the dump. Returns the exit code.
// prepareWorld, when given, runs before the game starts (see Options::prepareWorld); transports
// reach the boards server of --boards-url.
int runMain(const std::vector<std::string>& args, std::function<void(eng::World&)> prepareWorld = {},
            const TransportFactory& transports = {});

}  // namespace headless
