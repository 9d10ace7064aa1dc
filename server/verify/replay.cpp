/*
 * Plays a journal again in a headless runner up to its recorded last frame and compares the state
 * hash there with the recorded one. Leaderboard reports gather in a map through a recorder put
 * round the game services, while run scores are read from the analytics after each step. Score,
 * round and end store are filled in only once the hash matches, so a refusal carries none of them.
 */
#include "server/verify/replay.h"

#include <ctime>
#include <mutex>

#include "engine/core/prefs_file.h"
#include "frontends/headless/lib/runner.h"
#include "platform/services.h"
#include "server/verify/report_recorder.h"
#include "server/verify/run_ends.h"
#include "services/local_analytics.h"

namespace server {

namespace {

std::mutex replayMutex;

// Processor time of the calling thread alone, so waiting on a busy machine does not count against
// a replay's limit.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::optional<long long> reported(const Reports& reports, std::string_view board) {
  auto it = reports.find(board);
  if (it == reports.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::optional<headless::Journal> readJournal(std::string_view text, std::string* why) {
  return headless::parseJournal(text, headless::Runner::verbs(), why);
}

ReplayOutcome replay(const headless::Journal& journal, const ReplayLimits& limits) {
  ReplayOutcome outcome;
  if (!journal.endFrames || !journal.endHash) {
    outcome.refusal = "bad_journal";
    return outcome;
  }
  if (*journal.endFrames > limits.maxFrames) {
    outcome.refusal = "too_long";
    return outcome;
  }
  std::lock_guard lock(replayMutex);
  // Declared before the runner: locals are destroyed in reverse order, so the map outlives the
  // recorder that refers to it.
  Reports reports;
  headless::Options options;
  options.quiet = true;
  options.frames = *journal.endFrames;
  options.prepareWorld = [&reports](eng::World& world) {
    auto& games = platform::services(world).gameServices;
    games = std::make_unique<ReportRecorder>(std::move(games), reports);
  };
  headless::Runner runner(options, &journal);
  const auto* analytics =
      dynamic_cast<const services::LocalAnalytics*>(platform::services(runner.app().world()).analytics.get());
  RunEnds runEnds;
  const double start = threadCpuSeconds();
  while (runner.frame() < options.frames) {
    runner.step();
    if (analytics) runEnds.read(*analytics);
    // The clock is read once in 60 frames, so a replay can pass its limit by up to that many
    // frames before it stops.
    if (runner.frame() % 60 == 0 && threadCpuSeconds() - start > limits.maxCpuSeconds) {
      outcome.refusal = "too_long";
      return outcome;
    }
  }
  if (runner.stateHash() != *journal.endHash) {
    outcome.refusal = "hash_mismatch";
    return outcome;
  }
  // The best run's own score; the round is the one the run reached (the game reports it as it ends).
  outcome.score = runEnds.bestScore();
  outcome.round = reported(reports, kRoundBoardId);
  outcome.endStore = eng::encodePrefs(runner.app().world().prefs().values());
  return outcome;
}

}  // namespace server
