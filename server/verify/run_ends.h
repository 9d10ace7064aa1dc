// The scores the runs of a replay ended with, read from the Fail event the game sends at each game
// over: a day's or a week's board counts what was played in the run, not the stored all-time best
// the game reports to its leaderboards.
#pragma once
#include <cstddef>
#include <optional>

namespace services {
class LocalAnalytics;
}

namespace server {

class RunEnds {
 public:
  // Reads the events sent since the last call (call it every frame: the analytics keep only the
  // latest of them in memory).
  void read(const services::LocalAnalytics& analytics);
  std::optional<long long> bestScore() const { return best_; }

 private:
  std::size_t seen_ = 0;
  std::optional<long long> best_;
};

}  // namespace server
