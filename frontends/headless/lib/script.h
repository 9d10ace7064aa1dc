// Headless scripts: one action a line, "FRAME VERB ARGS", '#' starts a comment.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

class Runner;

// The latest frame a script or journal may name: a day of play at 60 frames a second.
inline constexpr int kMostFrames = 24 * 60 * 60 * 60;
// Scripts and journals are read whole: regular files of at most this many bytes.
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;
// Reads a script or journal; false with *why ("not a regular file", ...) when it cannot.
bool readScriptFile(const std::string& path, std::string* text, std::string* why);

struct ScriptAction {
  int line = 0;
  int frame = 0;
  std::string verb;
  std::vector<std::string> args;
};

struct VerbSpec {
  std::string name;
  int minArgs = 0;
  int maxArgs = 0;
  std::string argHelp;  // shown in errors, e.g. "X Y"
  // Checks the arguments at parse time; returns an error text or "".
  std::function<std::string(const std::vector<std::string>&)> check;
  std::function<void(Runner&, const ScriptAction&)> run;
};

class VerbTable {
 public:
  void add(VerbSpec spec) { verbs_[spec.name] = std::move(spec); }
  const VerbSpec* find(std::string_view name) const;
  const std::map<std::string, VerbSpec, std::less<>>& all() const { return verbs_; }

 private:
  std::map<std::string, VerbSpec, std::less<>> verbs_;
};

// Parses a whole script; on the first bad line returns nothing and sets *error,
// naming the line. Actions come back ordered by frame, then by line.
std::optional<std::vector<ScriptAction>> parseScript(std::string_view text, const VerbTable& verbs,
                                                     std::string* error);

// Argument checks shared by verbs.
std::string checkNumbers(const std::vector<std::string>& args);

}  // namespace headless
