// Command-line options of the headless runner.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class World;
class PrefsBackend;
}  // namespace eng

namespace headless {

struct Options {
  std::string dataDir;
  std::uint64_t seed = 1;
  int frames = 600;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string scriptPath;
  std::string dumpPath;
  // --now: where the simulated wall clock starts, in UTC ticks (the app's own start when unset).
  std::optional<std::int64_t> nowUtcTicks;
  std::string recordPath;  // journal of every input, for --replay
  std::string replayPath;  // journal to replay; its seed, screen and frame count are used
  bool listControls = false;
  // --boards-url: the boards server the session is recorded for and sent to (needs --data-dir).
  std::string boardsUrl;
  // Not from the command line: what a front end adds to the world before the game starts
  // (the renderer's text measure, so the dump reports where texts' glyphs fall).
  std::function<void(eng::World&)> prepareWorld;
  // Not from the command line: the data folder's lock, asked before each save (AppConfig::maySave).
  std::function<bool(std::string* why)> maySave;
  bool quiet = false;
  // Not from the command line: a first launch asks consent on the game's page, as in a window.
  bool askConsent = false;
  // Not from the command line: where the device's own bests are kept without a data folder (the
  // web page's storage; AppConfig::boardsStore).
  std::shared_ptr<eng::PrefsBackend> boardsStore;
};

// Parses argv; on bad input returns nothing and sets *error to a message for the user.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);
std::string usage();

}  // namespace headless
