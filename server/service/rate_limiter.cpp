#include "server/service/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace server {

int RateLimiter::take(std::string_view key, double nowSeconds) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kSweepAbove) {
    // A full bucket is the same as none: forget those.
    for (auto it = buckets_.begin(); it != buckets_.end();)
      it =
          it->second.tokens + (nowSeconds - it->second.at) * perSecond_ >= burst_ ? buckets_.erase(it) : ++it;
  }
  auto [it, made] = buckets_.try_emplace(std::string(key), Bucket{burst_, nowSeconds});
  Bucket& b = it->second;
  b.tokens = std::min(burst_, b.tokens + std::max(0.0, nowSeconds - b.at) * perSecond_);
  b.at = nowSeconds;
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return 0;
  }
  return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / perSecond_)));
}

}  // namespace server
