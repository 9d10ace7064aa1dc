// The headless runner's command line, as words split at zero bytes: what it accepts is within
// each option's range; what it refuses comes with a message for the player.
#include <string>
#include <vector>

#include "frontends/headless/lib/options.h"
#include "fuzz/entries/fuzz_entries.h"
#include "platform/clock.h"

namespace fuzz {

void commandLine(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  std::vector<std::string> args;
  while (!in.empty() && args.size() < 64) args.emplace_back(in.text(256));
  std::string error;
  auto options = headless::parseOptions(args, &error);
  if (!options) {
    check(!error.empty(), "a refusal without a message");
    return;
  }
  check(options->frames >= 0, "a negative frame count");
  check(options->screenWidth >= 16 && options->screenWidth <= 16384 && options->screenHeight >= 16 &&
            options->screenHeight <= 16384,
        "a screen size out of range");
  if (options->nowUtcTicks)
    check(*options->nowUtcTicks >= 0 && *options->nowUtcTicks <= platform::kMaxUtcTicks,
          "a clock start off the tick scale");
  check(options->replayPath.empty() || options->scriptPath.empty(), "a replay with a script");
}

}  // namespace fuzz
