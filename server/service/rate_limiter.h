// Token buckets, one per key (a player, an address): each request takes a token, tokens come back
// at a steady rate up to the bucket's size. Kept in memory only, for as long as a bucket is not full.
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

// The address a request is limited by: the peer's, or, when the peer is the reverse proxy the
// server was told to trust, the client address that proxy put last in X-Forwarded-For (the last
// of its values: what came before it the client may have written itself). `forwardedFor` is the
// header's last line; empty when there is none.
std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          std::string_view trustedProxy);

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
