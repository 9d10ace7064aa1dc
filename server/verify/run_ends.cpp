/*
 * Finds the events added since the last read by comparing the running event count with the one
 * remembered.
 */
#include "server/verify/run_ends.h"

#include <algorithm>

#include "services/local_analytics.h"

namespace server {

void RunEnds::read(const services::LocalAnalytics& analytics) {
  const std::size_t total = analytics.eventCount();
  const auto& kept = analytics.events();
  // With 10 seen, a total of 13 and 100 kept, the last 3 are read; the minimum keeps the start
  // inside the list when fewer are kept than were sent.
  const std::size_t fresh = std::min(total - seen_, kept.size());
  seen_ = total;
  for (auto it = kept.end() - static_cast<std::ptrdiff_t>(fresh); it != kept.end(); ++it) {
    if (it->kind == services::AnalyticsEvent::Kind::Progression &&
        it->status == platform::ProgressionStatus::Fail && it->score)
      best_ = std::max(best_.value_or(*it->score), static_cast<long long>(*it->score));
  }
}

}  // namespace server
