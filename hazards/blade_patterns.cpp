#include "hazards/blade_patterns.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace hazards {

namespace blade_patterns {
namespace {

// Entries saturate here, so a pattern of any length never overflows.
constexpr long long kEntryLimit = INT_MAX / 2;

int saturate(long long v) { return static_cast<int>(std::clamp(v, -kEntryLimit, kEntryLimit)); }

// e + sign(e) x amount, where sign(0) is +1.
int stretch(int e, long long amount) { return saturate(e + (e < 0 ? -amount : amount)); }

int laneOf(char c) { return c - '0'; }

}  // namespace

int roundGap(int round) {
  int r = std::clamp(round, 1, static_cast<int>(kRoundGaps.size()));
  return kRoundGaps[static_cast<std::size_t>(r - 1)];
}

int normalPatternIndex(int step, int tableSize) {
  if (tableSize <= 0) return -1;
  return std::clamp(std::min(step, tableSize) - 1, 0, tableSize - 1);
}

int bossPatternBound(int round) {
  // Held at -1 from below so a damaged round far below zero still converts to an int; every bound
  // of 0 or less draws the first pattern alike.
  float share = std::clamp(static_cast<float>(round) / 5.0f, -1.0f, 1.0f);
  return static_cast<int>(std::floor(share * 7.0f)) + 3;
}

Timeline parsePattern(std::string_view pattern, int round, const ShortGapDraw& drawShortGap) {
  const int gap = roundGap(round);
  Timeline out;
  for (char c : pattern) {
    const int s = drawShortGap();
    if (c == '-') {
      if (!out.empty()) out.back() = stretch(out.back(), static_cast<long long>(gap) - s);
    } else {
      out.push_back(s);
    }
  }
  return out;
}

std::vector<Timeline> parseBossPattern(std::string_view pattern, int cycleFrames,
                                       const ShortGapDraw& drawShortGap) {
  const int laneCount = pattern.find('3') != std::string_view::npos ? 3 : 2;
  std::vector<Timeline> lanes(static_cast<std::size_t>(laneCount));
  const int s = drawShortGap();
  const long long closing = static_cast<long long>(cycleFrames) - s;
  const int pause = saturate(static_cast<long long>(s) - cycleFrames / 3);
  bool listed = false;  // the current digit belongs to a comma list
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '-') {
      for (auto& lane : lanes)
        if (!lane.empty()) lane.back() = stretch(lane.back(), closing);
      listed = false;
    } else if (c == '_') {
      for (auto& lane : lanes) lane.push_back(pause);
      listed = false;
    } else if (c >= '1' && c <= '3') {
      const int l = laneOf(c);
      const bool commaNext = i + 1 < pattern.size() && pattern[i + 1] == ',';
      if (listed || commaNext) {
        for (int j = 1; j <= laneCount; ++j)
          lanes[static_cast<std::size_t>(j - 1)].push_back(j == l ? s : -s);
        listed = true;
      } else {
        if (l <= laneCount) lanes[static_cast<std::size_t>(l - 1)].push_back(s);
        listed = false;
      }
    }
    // "," and any other character leave everything as it is.
  }
  return lanes;
}

long long cycleLength(const Timeline& timeline) {
  long long total = 0;
  for (int e : timeline) total += e < 0 ? -static_cast<long long>(e) : e;
  return total;
}

}  // namespace blade_patterns

}  // namespace hazards
