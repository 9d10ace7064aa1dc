// Logic frame times over a session, kept as a fixed histogram so a session of
// millions of frames costs the same few kilobytes as a short one.
#pragma once
#include <array>
#include <cstdint>

namespace bot {

class FrameTimes {
 public:
  void add(double ms);
  double longestMs() const { return longest_; }
  // The time under which the given share (0..1) of frames fell, to the bucket's upper edge.
  double percentileMs(double share) const;
  std::uint64_t count() const { return count_; }
  // Frames that took longer than ms (to the bucket: a frame in the bucket holding ms counts).
  std::uint64_t countOver(double ms) const;

  static constexpr double kBucketMs = 0.01;
  static constexpr int kBuckets = 5000;  // 0 to 50 ms; slower frames share the last bucket

 private:
  std::array<std::uint32_t, kBuckets> buckets_{};
  std::uint64_t count_ = 0;
  double longest_ = 0;
};

}  // namespace bot
