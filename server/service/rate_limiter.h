// Token buckets, one per key (a player, an address): each request takes a token, tokens come back
// at a steady rate up to the bucket's size. Kept in memory only, for as long as a bucket is not full.
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
  // 0 when the request may go, else the whole seconds until a token is back (Retry-After).
  int take(std::string_view key, double nowSeconds);

 private:
  struct Bucket {
    double tokens = 0;
    double at = 0;
  };
  static constexpr std::size_t kSweepAbove = 100000;
  double perSecond_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
