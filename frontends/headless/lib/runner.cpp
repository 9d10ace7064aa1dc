#include "frontends/headless/lib/runner.h"

#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace headless {

VerbTable& Runner::verbs() {
  static VerbTable table = [] {
    VerbTable t;
    registerBuiltinVerbs(t);
    return t;
  }();
  return table;
}

Runner::Runner(Options options) : options_(std::move(options)) {
  if (!options_.dataDir.empty()) {
    ::mkdir(options_.dataDir.c_str(), 0755);
    std::string path = options_.dataDir + "/log.txt";
    logFile_ = std::fopen(path.c_str(), "a");
    if (logFile_) {
      fileSink_ = eng::Log::addSink([this](eng::LogLevel l, std::string_view text) {
        std::fprintf(logFile_, "[%s] %.*s\n", eng::Log::levelName(l), static_cast<int>(text.size()), text.data());
      });
    }
  }
  if (!options_.quiet) {
    // Keep showing lines on stderr while they are captured.
    stderrSink_ = eng::Log::addSink([](eng::LogLevel l, std::string_view text) {
      if (l != eng::LogLevel::Info)
        std::fprintf(stderr, "[%s] %.*s\n", eng::Log::levelName(l), static_cast<int>(text.size()), text.data());
    });
  }
  app::AppConfig cfg;
  cfg.dataDir = options_.dataDir;
  cfg.seed = options_.seed;
  cfg.screenWidth = options_.screenWidth;
  cfg.screenHeight = options_.screenHeight;
  if (options_.nowUtcTicks) cfg.clockStartUtcTicks = *options_.nowUtcTicks;
  app_ = std::make_unique<app::App>(cfg);
}

Runner::~Runner() {
  app_.reset();  // flushes preferences and logs the shutdown before the sinks go
  if (fileSink_) eng::Log::removeSink(fileSink_);
  if (stderrSink_) eng::Log::removeSink(stderrSink_);
  if (logFile_) std::fclose(logFile_);
}

bool Runner::loadScript(const std::string& text, std::string* error) {
  auto parsed = parseScript(text, verbs(), error);
  if (!parsed) return false;
  actions_ = std::move(*parsed);
  nextAction_ = 0;
  return true;
}

void Runner::at(int frame, std::function<void()> fn) { later_.emplace_back(frame, std::move(fn)); }

void Runner::runActionsFor(int frame) {
  for (std::size_t i = 0; i < later_.size();) {
    if (later_[i].first <= frame) {
      auto fn = std::move(later_[i].second);
      later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
      fn();
    } else {
      ++i;
    }
  }
  while (nextAction_ < actions_.size() && actions_[nextAction_].frame <= frame) {
    const ScriptAction& a = actions_[nextAction_++];
    verbs().find(a.verb)->run(*this, a);
  }
}

void Runner::step() {
  ++frame_;
  runActionsFor(frame_);
  app_->frame(kFrameTime);
}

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
    if (auto* i = std::get_if<std::int32_t>(&value)) prefs.set(key, *i);
    else if (auto* f = std::get_if<float>(&value)) prefs.set(key, *f);
    else prefs.set(key, std::get<std::string>(value));
  }
  d.set("prefs", std::move(prefs));
  eng::Json log = eng::Json::array();
  for (auto& line : capture_.lines()) log.push(std::string(eng::Log::levelName(line.level)) + ": " + line.text);
  d.set("log", std::move(log));
  d.set("state", app_->state());
  return d;
}

namespace {
bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}
}  // namespace

int runMain(const std::vector<std::string>& args) {
  std::string error;
  auto options = parseOptions(args, &error);
  if (!options) {
    std::cerr << "talverin-headless: " << error << "\n" << usage();
    return 2;
  }
  std::string script;
  if (!options->scriptPath.empty() && !readFile(options->scriptPath, script)) {
    std::cerr << "talverin-headless: cannot read the script \"" << options->scriptPath << "\"\n";
    return 2;
  }
  // Check the script before anything runs, so a bad line changes nothing on disk.
  if (!parseScript(script, Runner::verbs(), &error)) {
    std::cerr << "talverin-headless: " << options->scriptPath << ": " << error << "\n";
    return 2;
  }
  Runner runner(*options);
  runner.loadScript(script, &error);
  if (options->listControls) {
    runner.app().frame(kFrameTime);
    for (auto& line : listControls(runner.app())) std::cout << line << "\n";
    return 0;
  }
  int code = runner.run();
  std::string text = runner.dump().dump(true) + "\n";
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
