// The journal parser with the runner's verb table: what it accepts stays within what a replay
// can run (frames up to a day of play, a clock start on the tick scale, only the settings files
// the local services read); what it rejects says so, naming the journal.
#include <string>

#include "frontends/headless/lib/journal.h"
#include "frontends/headless/lib/runner.h"
#include "frontends/headless/lib/script.h"
#include "fuzz/entries/fuzz_entries.h"
#include "platform/clock.h"

namespace fuzz {

void journalParse(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto journal = headless::parseJournal(text, headless::Runner::verbs(), &error);
  if (!journal) {
    check(error.rfind("journal", 0) == 0, "a rejection that does not name the journal");
    return;
  }
  if (journal->endFrames)
    check(*journal->endFrames >= 0 && *journal->endFrames <= headless::kMostFrames,
          "an end frame out of range");
  for (const auto& event : journal->events) {
    check(event.frame >= 1 && event.frame <= headless::kMostFrames, "an input frame out of range");
    if (journal->endFrames) check(event.frame <= *journal->endFrames, "an input after the end frame");
  }
  if (journal->clockStartUtcTicks)
    check(*journal->clockStartUtcTicks >= 0 && *journal->clockStartUtcTicks <= platform::kMaxUtcTicks,
          "a clock start off the tick scale");
  for (const auto& [name, contents] : journal->startFiles)
    check(headless::isSettingsFile(name), "a start file that is not a settings file");
}

}  // namespace fuzz
