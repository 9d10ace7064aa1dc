// Journals: a record of one headless run that replays it to the same end state.
//
// A journal is text, one line per entry:
//   talverin-journal 1
//   @seed 7                      what the run was started with
//   @screen 1080x1920
//   @now 639028224000000000      where the simulated wall clock started, in 100-ns UTC ticks
//   @pref i LaunchCount 3        the store as the run found it (fields escaped as in the preference file)
//   @ask-consent                 the run started as a first launch in a window does: asking consent
//   @boards                      the run was played with a boards server: a replay shows the boards'
//                                controls, as while the server cannot be reached
//   @file ads.json %7B...%7D     each settings file of the data folder (only the names the local
//                                services read), escaped the same way
//   130 click PlayButton         every input, in the order the run took them: FRAME VERB ARGS, as in scripts
//   212 tap 540 700
//   @end 1800 9f3c0a12e4b5d6c7   the frame count and the end-state hash
// Inputs are script verbs, so a new kind of input (an ad answer, a clock move) is recorded as soon as
// it has a verb. A journal cut short by a crash still replays up to its last input.
#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/prefs.h"
#include "frontends/headless/lib/script.h"

namespace app {
class App;
}

namespace headless {

inline constexpr std::string_view kJournalMagic = "talverin-journal 1";

struct Journal {
  std::uint64_t seed = 1;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::optional<std::int64_t> clockStartUtcTicks;  // the app's own start when absent
  eng::PrefMap startPrefs;
  std::vector<std::pair<std::string, std::string>> startFiles;  // name, contents
  bool asksConsent = false;  // a first launch opened the consent page and waited for the answer
  bool withBoards = false;   // played with a boards server
  std::vector<ScriptAction> events;
  std::optional<int> endFrames;
  std::optional<std::uint64_t> endHash;
};

// Parses a journal; on a bad line returns nothing and sets *error naming the line.
std::optional<Journal> parseJournal(std::string_view text, const VerbTable& verbs, std::string* error);

// Writes a journal as the run goes; every line reaches the file at once, so a crash keeps the inputs.
class JournalWriter {
 public:
  // Opens path and writes the start of the run; false (with *error) when it cannot.
  bool open(const std::string& path, const Journal& start, std::string* error);
  void event(int frame, const ScriptAction& action);
  void end(int frames, std::uint64_t hash);
  bool isOpen() const { return file_ != nullptr; }
  ~JournalWriter();

 private:
  void line(const std::string& text);
  std::FILE* file_ = nullptr;
};

// A name a journal may carry (one of the settings files); any other (the store, a path) is refused.
bool isSettingsFile(std::string_view name);
// The settings files of a data folder a replay must find again: those the local services read
// (ads.json, game_services.json, leaderboards.json, remote_values.json), in that order.
std::vector<std::pair<std::string, std::string>> settingsFilesOf(const std::string& dataDir);
// The settings names at which anything stands in the folder (a file, a link, even a dangling one).
std::vector<std::string> settingsNamesTaken(const std::string& dataDir);
// The game services' file of the device's own bests, among the settings files.
inline constexpr std::string_view kDeviceBestsFile = "leaderboards.json";
// Whether the folder holds a player's store (prefs.dat or any of its companions).
bool holdsAStore(const std::string& dataDir);

// FNV-1a, 64 bits.
std::uint64_t fnv1a64(std::string_view bytes);
// The end state in one canonical text: the store in its file form, then the game state as compact JSON.
std::string canonicalEndState(app::App& app);
std::uint64_t endStateHash(app::App& app);
std::string hashText(std::uint64_t hash);  // 16 lowercase hex digits

}  // namespace headless
