// The "clock" script verb: moves the simulated wall clock, as a player who
// leaves the game and comes back later (or sets the device's clock back)
// would. The game sees the jump where it reads the wall clock: the daily
// features measure their days from it at each load of the game scene.
//   clock +SECONDS   the wall clock jumps forward
//   clock -SECONDS   the wall clock is set back
#include <cstdint>
#include <string>
#include <vector>

#include "daily/calendar.h"
#include "frontends/headless/lib/runner.h"
#include "platform/services.h"
#include "services/clocks.h"

namespace headless {

namespace {

// A hundred years either way is more than any script needs and keeps the clock on its scale.
constexpr std::int64_t kMostSeconds = 100LL * 366 * 86400;

// "+N" or "-N" whole seconds; nothing for any other text.
bool parseJump(const std::string& text, std::int64_t& seconds) {
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
  std::int64_t n = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    if (n > kMostSeconds) return false;
  }
  seconds = text[0] == '-' ? -n : n;
  return true;
}

std::string checkClockArgs(const std::vector<std::string>& args) {
  std::int64_t seconds = 0;
  if (!parseJump(args[0], seconds))
    return "\"clock\" takes +SECONDS or -SECONDS (whole seconds, at most " + std::to_string(kMostSeconds) +
           "), not \"" + args[0] + "\"";
  return "";
}

void runClock(Runner& r, const ScriptAction& a) {
  std::int64_t seconds = 0;
  parseJump(a.args[0], seconds);
  auto* clock = dynamic_cast<services::SimulatedClock*>(platform::services(r.app().world()).clock.get());
  if (!clock) {
    eng::Log::error("script line " + std::to_string(a.line) +
                    ": the wall clock is the system's; it cannot jump");
    return;
  }
  clock->jump(seconds);
  eng::Log::info("clock " + a.args[0] + " s: now " + daily::formatIso8601(clock->utcTicks()));
}

}  // namespace

void registerClockVerbs(VerbTable& table) {
  table.add({"clock", 1, 1, "+SECONDS or -SECONDS", checkClockArgs, runClock});
}

}  // namespace headless
