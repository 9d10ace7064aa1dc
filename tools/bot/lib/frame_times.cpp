/*
 * Sorts frame times into equal-width buckets as they arrive, then answers percentile and count
 * queries by walking those buckets. The exact longest time is kept beside them, because the last
 * bucket has no upper edge.
 */
#include "tools/bot/lib/frame_times.h"

#include <algorithm>
#include <cmath>

namespace bot {

void FrameTimes::add(double ms) {
  const double bucket = std::floor(std::max(ms, 0.0) / kBucketMs);
  ++buckets_[static_cast<std::size_t>(std::min(bucket, static_cast<double>(kBuckets - 1)))];
  ++count_;
  longest_ = std::max(longest_, ms);
}

double FrameTimes::percentileMs(double share) const {
  if (count_ == 0) return 0;
  const auto wanted = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(count_)));
  std::uint64_t seen = 0;
  for (int i = 0; i < kBuckets; ++i) {
    seen += buckets_[static_cast<std::size_t>(i)];
    // The bucket edge is capped at the longest time: a lone 0.014 ms frame reports 0.014, not
    // 0.02.
    if (seen >= wanted) return i == kBuckets - 1 ? longest_ : std::min((i + 1) * kBucketMs, longest_);
  }
  return longest_;
}

std::uint64_t FrameTimes::countOver(double ms) const {
  std::uint64_t over = 0;
  for (int i = std::max(0, static_cast<int>(std::floor(ms / kBucketMs))); i < kBuckets; ++i)
    over += buckets_[static_cast<std::size_t>(i)];
  return over;
}

}  // namespace bot
