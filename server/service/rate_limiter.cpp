/*
 * Picks the address a request is counted under and charges that key one token. Refill is worked
 * out from the time elapsed when a key is used, so no timer runs; take holds the mutex throughout,
 * as its callers share the bucket map.
 */
#include "server/service/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace server {

std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          std::string_view trustedProxy) {
  if (trustedProxy.empty() || peer != trustedProxy) return std::string(peer);
  const auto comma = forwardedFor.rfind(',');
  std::string_view last = comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
  const auto first = last.find_first_not_of(" \t");
  last = first == std::string_view::npos ? std::string_view() : last.substr(first);
  // On an empty text the search gives npos, and npos + 1 wraps to 0, so the result stays empty.
  last = last.substr(0, last.find_last_not_of(" \t") + 1);
  // An address is short and has no spaces; anything else is not one the proxy wrote.
  constexpr std::size_t kLongestAddress = 64;
  if (last.empty() || last.size() > kLongestAddress || last.find_first_of(" \t") != std::string_view::npos)
    return std::string(peer);
  return std::string(last);
}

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
  // At 0.5 tokens a second, 0.2 left and 1 s later make 0.7: refused, with a wait of ceil(0.3 /
  // 0.5) = 1 s.
  b.tokens = std::min(burst_, b.tokens + std::max(0.0, nowSeconds - b.at) * perSecond_);
  b.at = nowSeconds;
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return 0;
  }
  return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / perSecond_)));
}

}  // namespace server
