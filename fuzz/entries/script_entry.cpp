// The headless script parser with the runner's verb table: what it accepts is
// ordered and within each verb's argument counts, and reads back the same when
// written out again; what it rejects names a line of the input.
#include <algorithm>
#include <string>

#include "frontends/headless/lib/runner.h"
#include "frontends/headless/lib/script.h"
#include "fuzz/entries/fuzz_entries.h"

namespace fuzz {

namespace {

std::string writeScript(const std::vector<headless::ScriptAction>& actions) {
  std::string out;
  for (auto& a : actions) {
    out += std::to_string(a.frame) + " " + a.verb;
    for (auto& arg : a.args) out += " " + arg;
    out += '\n';
  }
  return out;
}

}  // namespace

void scriptParse(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const headless::VerbTable& verbs = headless::Runner::verbs();
  std::string error;
  auto actions = headless::parseScript(text, verbs, &error);
  if (!actions) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    check(error.rfind("script line ", 0) == 0, "a rejection that names no line");
    const int line = std::atoi(error.c_str() + 12);
    check(line >= 1 && line <= lines, "a rejection naming a line the script does not have");
    return;
  }
  int lastFrame = 0;
  int lastLine = 0;
  bool carriageReturn = false;
  for (auto& a : *actions) {
    const headless::VerbSpec* spec = verbs.find(a.verb);
    check(spec != nullptr, "an action with an unknown verb");
    check(a.frame >= 1, "an action before frame 1");
    check(a.frame >= lastFrame, "actions out of frame order");
    if (a.frame == lastFrame) check(a.line > lastLine, "actions of one frame out of line order");
    if (spec) {
      const int n = static_cast<int>(a.args.size());
      check(n >= spec->minArgs && n <= spec->maxArgs, "an action outside its verb's argument count");
    }
    for (auto& arg : a.args) {
      check(!arg.empty() && arg.find_first_of(" \t\n#") == std::string::npos, "an argument with a separator");
      carriageReturn = carriageReturn || arg.find('\r') != std::string::npos;
    }
    lastFrame = a.frame;
    lastLine = a.line;
  }
  // A line's last carriage return is its line end, so words holding one cannot be written back as they are.
  if (carriageReturn) return;
  const std::string written = writeScript(*actions);
  auto again = headless::parseScript(written, verbs, &error);
  check(again.has_value(), "a written-out script does not parse");
  if (!again) return;
  check(again->size() == actions->size(), "a written-out script has another action count");
  for (std::size_t i = 0; i < std::min(again->size(), actions->size()); ++i) {
    const auto& a = (*actions)[i];
    const auto& b = (*again)[i];
    check(a.frame == b.frame && a.verb == b.verb && a.args == b.args,
          "a written-out script reads back differently");
  }
}

}  // namespace fuzz
