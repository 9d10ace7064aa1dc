// Verification of a submitted journal: the server plays the run again itself, within caps, and
// takes the end state's hash, the end store and what the game reported to its leaderboards.
// One replay runs at a time in a process (the game's code keeps per-process caches); more
// processes verify on more cores.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "frontends/headless/lib/journal.h"

namespace server {

// The stage leaderboard, to which the game reports the round its run reached.
inline constexpr std::string_view kRoundBoardId = "talverin.best_round";

struct ReplayLimits {
  int maxFrames = 60 * 60 * 60;  // an hour of play at 60 frames a second
  double maxCpuSeconds = 60;
};

struct ReplayOutcome {
  std::string refusal;  // an API error code; empty when the run replayed to its recorded end
  std::optional<long long> score;
  std::optional<long long> round;
  std::string endStore;  // the store at the end, in its file form
};

// Reads a journal as the headless runner writes it; nothing (with *why) when it is not one.
std::optional<headless::Journal> readJournal(std::string_view text, std::string* why);
// Plays the journal (which has an end line) and compares its end state with the recorded hash.
ReplayOutcome replay(const headless::Journal& journal, const ReplayLimits& limits);

}  // namespace server
