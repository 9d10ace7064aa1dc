// Script verbs for what a window does to a session besides input, so a journal recorded in one
// replays: "screen W H" (the game's area resized) and "pause on|off" (the window left and back).
#include "frontends/headless/lib/numbers.h"
#include "frontends/headless/lib/runner.h"

namespace headless {

namespace {
std::string checkSize(const std::vector<std::string>& args) {
  for (const auto& a : args) {
    auto n = parseInt(a);
    if (!n || *n < 16 || *n > 16384) return "takes a width and a height, 16 to 16384";
  }
  return {};
}
std::string checkOnOff(const std::vector<std::string>& args) {
  return args[0] == "on" || args[0] == "off" ? std::string() : "takes on or off";
}
}  // namespace

void registerWindowVerbs(VerbTable& table) {
  table.add({"screen", 2, 2, "WIDTH HEIGHT", checkSize, [](Runner& r, const ScriptAction& a) {
               r.app().world().screen().setSize(*parseInt(a.args[0]), *parseInt(a.args[1]));
             }});
  table.add({"pause", 1, 1, "on or off", checkOnOff,
             [](Runner& r, const ScriptAction& a) { r.app().setPaused(a.args[0] == "on"); }});
}

}  // namespace headless
