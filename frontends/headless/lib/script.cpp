/*
 * Turns script text into a list of actions checked against a verb table, so mistakes surface at
 * parsing rather than when a verb runs. parseScript takes one line at a time, splits it into
 * words, finds the verb in the table and applies its argument limits and its own check. The
 * accepted actions are then sorted by frame, the order in which the runner consumes them.
 */
#include "frontends/headless/lib/script.h"

#include <algorithm>

#include "engine/core/byte_escape.h"
#include "engine/core/read_file.h"
#include "frontends/headless/lib/numbers.h"

namespace headless {

bool readScriptFile(const std::string& path, std::string* text, std::string* why) {
  int err = 0;
  const eng::ReadStatus status = eng::readRegularFile(path, kMaxScriptBytes, text, &err);
  if (status == eng::ReadStatus::Ok) return true;
  *why = eng::readRefusal(status, kMaxScriptBytes, err);
  return false;
}

// The pointer refers to the table's own entry and stays valid when other verbs are added; an
// unregistered name gives null.
const VerbSpec* VerbTable::find(std::string_view name) const {
  auto it = verbs_.find(name);
  return it == verbs_.end() ? nullptr : &it->second;
}

// Verbs that use this check dereference parseFloat's result without testing it, so it must reject
// whatever parseFloat does.
std::string checkNumbers(const std::vector<std::string>& args) {
  for (auto& a : args)
    if (!parseFloat(a)) return "\"" + a + "\" is not a number";
  return "";
}

namespace {
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}
}  // namespace

std::optional<std::vector<ScriptAction>> parseScript(std::string_view text, const VerbTable& verbs,
                                                     std::string* error) {
  std::vector<ScriptAction> actions;
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // The last line may lack a newline; npos + 1 would wrap to 0, remove nothing and loop forever.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // splitWords breaks only at spaces and tabs, so the '\r' of a CRLF ending would otherwise
    // stick to the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto words = splitWords(line);
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      *error = "script line " + std::to_string(lineNo) + ": " + eng::printable(why);
      return std::nullopt;
    };
    auto frame = parseInt(words[0]);
    if (!frame || *frame < 1 || *frame > kMostFrames)
      return fail("expected a frame number from 1 to " + std::to_string(kMostFrames) + " first, found \"" +
                  words[0] + "\"");
    if (words.size() < 2) return fail("a verb must follow the frame number");
    const VerbSpec* spec = verbs.find(words[1]);
    if (!spec) {
      std::string known;
      for (auto& [name, v] : verbs.all()) known += (known.empty() ? "" : ", ") + name;
      return fail("unknown verb \"" + words[1] + "\" (known: " + known + ")");
    }
    std::vector<std::string> args(words.begin() + 2, words.end());
    int n = static_cast<int>(args.size());
    if (n < spec->minArgs || n > spec->maxArgs)
      return fail("\"" + spec->name + "\" takes " + (spec->argHelp.empty() ? "no arguments" : spec->argHelp));
    if (spec->check) {
      std::string why = spec->check(args);
      if (!why.empty()) return fail("\"" + spec->name + "\": " + why);
    }
    actions.push_back({lineNo, *frame, spec->name, std::move(args)});
  }
  std::stable_sort(actions.begin(), actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
  return actions;
}

}  // namespace headless
