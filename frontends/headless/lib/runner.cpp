#include "frontends/headless/lib/runner.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/byte_escape.h"
#include "platform/services.h"
#include "services/boards/offline_boards.h"
#include "services/data_files.h"
#include "ui/consent_screen.h"

namespace headless {

namespace {
// How many run actions may pile up before they are let go.
constexpr std::size_t kRunActionsKept = 1024;
}  // namespace

// The table is filled on the first call and shared by every Runner. It is static so that runMain
// can check scripts and journals before a Runner exists.
VerbTable& Runner::verbs() {
  static VerbTable table = [] {
    VerbTable t;
    registerBuiltinVerbs(t);
    return t;
  }();
  return table;
}

Runner::Runner(Options options, const Journal* replay) : options_(std::move(options)) {
  if (replay) {
    options_.seed = replay->seed;
    options_.screenWidth = replay->screenWidth;
    options_.screenHeight = replay->screenHeight;
    if (options_.dataDir.empty() && !replay->startFiles.empty()) {
      char pattern[] = "/tmp/talverin-replay-XXXXXX";
      if (::mkdtemp(pattern)) tempDataDir_ = options_.dataDir = pattern;
    }
  }
  if (!options_.dataDir.empty()) {
    ::mkdir(options_.dataDir.c_str(), 0755);
    logFile_ = std::make_unique<eng::CappedLogFile>(options_.dataDir + "/log.txt", kLogFileBytes);
    fileSink_ = eng::Log::addSink([this](eng::LogLevel l, std::string_view text) {
      std::string why;
      const bool written =
          logFile_->append("[" + std::string(eng::Log::levelName(l)) + "] " + std::string(text) + "\n", &why);
      // What the file moved aside is told in the file it now writes (this sink is called again).
      if (std::string notice = logFile_->takeNotice(); !notice.empty()) eng::Log::warning("log: " + notice);
      if (written || logFileFailing_) {
        logFileFailing_ = !written;
        return;
      }
      logFileFailing_ = true;  // first, so this line's own append does not report again
      eng::Log::error("log: cannot write " + logFile_->path() + " (" + why +
                      "); lines are kept in the dump only");
    });
  }
  if (!options_.quiet) {
    // Keep showing lines on stderr while they are captured.
    stderrSink_ = eng::Log::addSink([](eng::LogLevel l, std::string_view text) {
      if (l == eng::LogLevel::Info) return;
      // A line may quote what a script or journal said: shown, never acted on by the terminal.
      const std::string shown = eng::printable(text);
      std::fprintf(stderr, "[%s] %s\n", eng::Log::levelName(l), shown.c_str());
    });
  }
  if (replay) {
    // Never through a link at the name: what stands there is moved aside and a new file written.
    for (auto& [name, contents] : replay->startFiles)
      services::writeDataFile(options_.dataDir + "/" + name, contents, "replay");
    actions_ = replay->events;
  }
  start_.asksConsent = options_.askConsent || (replay && replay->asksConsent);
  start_.withBoards = !options_.boardsUrl.empty() || (replay && replay->withBoards);
  start_.seed = options_.seed;
  start_.screenWidth = options_.screenWidth;
  start_.screenHeight = options_.screenHeight;
  start_.startFiles = settingsFilesOf(options_.dataDir);
  // A session for the boards server leaves the device's own bests out: no game state reads them,
  // and the server replays with its own settings files.
  if (!options_.boardsUrl.empty())
    std::erase_if(start_.startFiles, [](const auto& file) { return file.first == kDeviceBestsFile; });
  app::AppConfig cfg;
  cfg.dataDir = options_.dataDir;
  cfg.maySave = options_.maySave;
  cfg.boardsStore = options_.boardsStore;
  cfg.seed = options_.seed;
  cfg.screenWidth = options_.screenWidth;
  cfg.screenHeight = options_.screenHeight;
  if (options_.nowUtcTicks) cfg.clockStartUtcTicks = *options_.nowUtcTicks;
  if (replay && replay->clockStartUtcTicks) cfg.clockStartUtcTicks = *replay->clockStartUtcTicks;
  start_.clockStartUtcTicks = cfg.clockStartUtcTicks;
  cfg.beforeStart = [this, replay](eng::World& world) {
    if (options_.prepareWorld) options_.prepareWorld(world);
    // A session played with a boards server replays with the boards' controls where they were.
    if (auto& boards = platform::services(world).publicBoards; replay && replay->withBoards && !boards)
      boards = std::make_shared<services::OfflineBoards>();
    // The store as the game is about to read it: the recorded one on a replay.
    if (replay) {
      eng::Prefs& prefs = world.prefs();
      prefs.deleteAll();
      for (auto& [key, value] : replay->startPrefs) {
        if (auto* i = std::get_if<std::int32_t>(&value))
          prefs.setInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
          prefs.setFloat(key, *f);
        else
          prefs.setString(key, std::get<std::string>(value));
      }
    }
    start_.startPrefs = world.prefs().values();
  };
  app_ = std::make_unique<app::App>(cfg);
  askConsentWhenScripted();
}

void Runner::askConsentWhenScripted() {
  const bool answers = std::any_of(actions_.begin(), actions_.end(), [](const ScriptAction& a) {
    return a.verb == "click" && !a.args.empty() && a.args[0].find(kConsentPageName) != std::string::npos;
  });
  if (auto* page = app_->world().findComponent<ui::ConsentScreen>())
    page->askAtFirstLaunch = answers || start_.asksConsent;
}

Runner::~Runner() {
  finishRecording();
  app_.reset();  // flushes preferences and logs the shutdown before the sinks go
  if (fileSink_) eng::Log::removeSink(fileSink_);
  if (stderrSink_) eng::Log::removeSink(stderrSink_);
  if (!tempDataDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDataDir_, ec);
  }
}

bool Runner::record(const std::string& path, std::string* error) {
  // Actions of frames already run would be missing from the journal.
  if (frame_ > 0) return *error = "a journal must start before the first frame", false;
  return journal_.open(path, start_, error);
}

// Called by runMain and again by the destructor. Without an open journal it does nothing.
void Runner::finishRecording() {
  if (journal_.isOpen()) journal_.end(frame_, stateHash());
}

// Applies the checks of parseScript to an action built in code, then places it among the actions
// still to come. On failure nothing is queued and *error says why.
bool Runner::queue(ScriptAction action, std::string* error) {
  const VerbSpec* spec = verbs().find(action.verb);
  if (!spec) return *error = "unknown verb \"" + action.verb + "\"", false;
  const int n = static_cast<int>(action.args.size());
  if (n < spec->minArgs || n > spec->maxArgs)
    return *error =
               "\"" + spec->name + "\" takes " + (spec->argHelp.empty() ? "no arguments" : spec->argHelp),
           false;
  // parseScript splits words at blanks and cuts a line at '#', so an argument holding either could
  // not be read back as one word.
  for (auto& a : action.args)
    if (a.empty() || a.find_first_of(" \t\r\n#") != std::string::npos)
      return *error = "\"" + a + "\" cannot be a script word", false;
  if (spec->check) {
    std::string why = spec->check(action.args);
    if (!why.empty()) return *error = "\"" + spec->name + "\": " + why, false;
  }
  // Any frame the caller set is replaced. Queued after frame 10, or by a verb running in frame 10,
  // the action gets frame 11 and so waits for the next step().
  action.frame = frame_ + 1;
  // After every action queued for the same frame, before any later one.
  auto at =
      std::upper_bound(actions_.begin() + static_cast<std::ptrdiff_t>(nextAction_), actions_.end(), action,
                       [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
  actions_.insert(at, std::move(action));
  return true;
}

bool Runner::loadScript(const std::string& text, std::string* error) {
  auto parsed = parseScript(text, verbs(), error);
  if (!parsed) return false;
  actions_ = std::move(*parsed);
  nextAction_ = 0;
  askConsentWhenScripted();
  return true;
}

void Runner::at(int frame, std::function<void()> fn) { later_.emplace_back(frame, std::move(fn)); }

// Callbacks from at() run before the frame's actions, so a tap's release comes ahead of a press
// scripted for the same frame.
void Runner::runActionsFor(int frame) {
  for (std::size_t i = 0; i < later_.size();) {
    if (later_[i].first <= frame) {
      // The callback is moved out and its entry erased before the call, because it may itself call
      // at() and reallocate later_. The index stays put, as the next entry has slid into its
      // place.
      auto fn = std::move(later_[i].second);
      later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
      fn();
    } else {
      ++i;
    }
  }
  while (nextAction_ < actions_.size() && actions_[nextAction_].frame <= frame) {
    const ScriptAction a = actions_[nextAction_++];  // a copy: the verb may queue more actions
    journal_.event(frame, a);
    verbs().find(a.verb)->run(*this, a);
  }
  // Actions already run are not needed again: a tool that queues for hours keeps only what is to come.
  if (nextAction_ >= kRunActionsKept && nextAction_ * 2 >= actions_.size()) {
    // Waiting until at least half the list is done keeps this cheap: with 1024 of 2048 actions
    // run, 1024 are dropped and no more than that are shifted down. nextAction_ must return to 0
    // with it.
    actions_.erase(actions_.begin(), actions_.begin() + static_cast<std::ptrdiff_t>(nextAction_));
    nextAction_ = 0;
  }
}

void Runner::step() {
  // Counting up first makes the first frame number 1, the lowest a script may name.
  ++frame_;
  runActionsFor(frame_);
  app_->frame(kFrameTime);
}

// With 600 frames this runs frames 1 to 600; actions set for later frames do not run. A count of 0
// runs none.
int Runner::run() {
  while (frame_ < options_.frames) step();
  return 0;
}

eng::Json Runner::dump() const {
  eng::Json d = eng::Json::object();
  d.set("frames", options_.frames);
  d.set("seed", options_.seed);
  eng::Json prefs = eng::Json::object();
  for (auto& [key, value] : app_->world().prefs().values()) {
    if (auto* i = std::get_if<std::int32_t>(&value))
      prefs.append(key, *i);
    else if (auto* f = std::get_if<float>(&value))
      prefs.append(key, *f);
    else
      prefs.append(key, std::get<std::string>(value));
  }
  d.set("prefs", std::move(prefs));
  eng::Json log = eng::Json::array();
  for (auto& line : capture_.lines())
    log.push(std::string(eng::Log::levelName(line.level)) + ": " + line.text);
  d.set("log", std::move(log));
  d.set("logLines", static_cast<double>(capture_.total()));
  d.set("state", app_->state());
  d.set("hash", hashText(stateHash()));
  return d;
}

}  // namespace headless
