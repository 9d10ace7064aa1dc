// The talverin-headless program around the runner: its arguments, a replay's checks, a session
// for the boards server, and the dump.
#include <fstream>
#include <iostream>

#include "daily/calendar.h"
#include "engine/core/data_dir_lock.h"
#include "engine/core/file_size_signal.h"
#include "frontends/headless/lib/boards_session.h"
#include "frontends/headless/lib/runner.h"

namespace headless {

namespace {
// A session for the boards server: the player and a ticket first, then the run starts from the
// ticket and records itself. Without a ticket it plays unrecorded.
std::unique_ptr<BoardsSession> startBoardsSession(Options& options, const TransportFactory& transports,
                                                  std::optional<std::string>& runId, std::string* error) {
  auto session = BoardsSession::open(options.boardsUrl, options.dataDir, transports, error);
  if (!session) return nullptr;
  auto ticket = session->ticket();
  auto clock = ticket ? daily::parseIso8601(ticket->clockStart) : std::nullopt;
  if (!ticket || !clock) {
    std::cerr << "talverin-headless: no ticket from " << options.boardsUrl
              << " (and none kept from before): this session is played, not recorded for the boards\n";
  } else {
    options.seed = ticket->seed;
    options.nowUtcTicks = *clock;
    options.recordPath = session->recordingPath();
    runId = ticket->runId;
  }
  auto next = std::move(options.prepareWorld);
  options.prepareWorld = [next, s = session.get()](eng::World& world) {
    if (next) next(world);
    s->install(world);
  };
  return session;
}
}  // namespace

int runMain(const std::vector<std::string>& args, std::function<void(eng::World&)> prepareWorld,
            const TransportFactory& transports) {
  eng::ignoreFileSizeSignal();
  std::string error;
  auto options = parseOptions(args, &error);
  if (!options) {
    std::cerr << "talverin-headless: " << error << "\n" << usage();
    return 2;
  }
  options->prepareWorld = std::move(prepareWorld);
  std::string script;
  if (!options->scriptPath.empty() && !readScriptFile(options->scriptPath, &script, &error)) {
    std::cerr << "talverin-headless: cannot read the script \"" << options->scriptPath << "\" (" << error
              << ")\n";
    return 2;
  }
  // Check the script before anything runs, so a bad line changes nothing on disk.
  if (!parseScript(script, Runner::verbs(), &error)) {
    std::cerr << "talverin-headless: " << options->scriptPath << ": " << error << "\n";
    return 2;
  }
  std::optional<Journal> journal;
  if (!options->replayPath.empty()) {
    std::string text;
    if (!readScriptFile(options->replayPath, &text, &error)) {
      std::cerr << "talverin-headless: cannot read the journal \"" << options->replayPath << "\" (" << error
                << ")\n";
      return 2;
    }
    journal = parseJournal(text, Runner::verbs(), &error);
    if (!journal) {
      std::cerr << "talverin-headless: " << options->replayPath << ": " << error << "\n";
      return 2;
    }
    // A replay plays a recorded store: it never writes over a player's.
    if (holdsAStore(options->dataDir)) {
      std::cerr << "talverin-headless: " << options->dataDir
                << " holds a player's store (prefs.dat); a replay never writes into it: replay into an empty "
                   "folder, or give no --data-dir\n";
      return 2;
    }
    // A replay finds only what the recorded run found in its data folder.
    for (const std::string& name : settingsNamesTaken(options->dataDir)) {
      bool recorded = false;
      for (auto& f : journal->startFiles) recorded = recorded || f.first == name;
      if (!recorded) {
        std::cerr << "talverin-headless: " << options->dataDir << "/" << name
                  << " was not there when the journal was recorded; replay into an empty folder\n";
        return 2;
      }
    }
    options->frames = journal->endFrames ? *journal->endFrames
                                         : (journal->events.empty() ? 0 : journal->events.back().frame) + 60;
    if (!journal->endFrames)
      std::cerr << "talverin-headless: the journal has no end line; replaying its inputs\n";
  }
  eng::DataDirLock lock;
  if (!options->dataDir.empty()) {
    if (!eng::lockDataDirOrSay(lock, options->dataDir, "talverin-headless")) return 3;
    options->maySave = [&lock](std::string* why) { return lock.maySave(why); };
  }
  std::optional<std::string> boardsRun;
  std::unique_ptr<BoardsSession> boards;
  if (!options->boardsUrl.empty() &&
      !(boards = startBoardsSession(*options, transports, boardsRun, &error))) {
    std::cerr << "talverin-headless: " << error << "\n";
    return 2;
  }
  Runner runner(*options, journal ? &*journal : nullptr);
  if (!journal) runner.loadScript(script, &error);
  if (!options->recordPath.empty() && !runner.record(options->recordPath, &error)) {
    std::cerr << "talverin-headless: " << error << "\n";
    return 2;
  }
  if (options->listControls) {
    // Let the loader bring up the game scene, whose screens hold the controls.
    auto& scenes = runner.app().world().scenes();
    for (int i = 0; i < 600 && scenes.loadsCompleted() < 2; ++i) runner.app().frame(kFrameTime);
    for (auto& line : listControls(runner.app())) std::cout << line << "\n";
    return 0;
  }
  int code = runner.run();
  runner.finishRecording();
  if (journal && journal->endHash && runner.stateHash() != *journal->endHash) {
    std::cerr << "talverin-headless: the replay ended in state " << hashText(runner.stateHash())
              << ", the journal recorded " << hashText(*journal->endHash) << "\n";
    code = 1;
  }
  // What was asked of the boards is answered first: the dump shows it, and a player taken over
  // from another device is known before the run is queued.
  if (boards) boards->settle(BoardsSession::kAnswerWaitSeconds);
  eng::Json dump = runner.dump();
  if (boards) {
    if (boardsRun) boards->submit(*boardsRun);
    dump.set("boards", boards->report());
  }
  std::string text = dump.dump(true) + "\n";
  if (options->dumpPath.empty()) {
    if (!options->quiet) std::cout << text;
  } else {
    std::ofstream out(options->dumpPath, std::ios::binary);
    out << text;
    if (!out) {
      std::cerr << "talverin-headless: cannot write the dump \"" << options->dumpPath << "\"\n";
      return 1;
    }
  }
  return code;
}

}  // namespace headless
