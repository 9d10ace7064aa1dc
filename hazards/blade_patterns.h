// Blade timelines: the pattern tables and the two pattern parsers.
//
// A timeline is a list of signed frame counts that repeats: an entry e makes
// the blade fall when it starts if e > 0 and stay up otherwise, and lasts |e|
// frames (an entry of 0 lasts one frame). The parsers are pure: the short gap
// draws come from the caller, so the same pattern and draws always give the
// same timeline, and any input string gives a timeline without failing.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hazards::blade_patterns {

using Timeline = std::vector<int>;
// Draws one short gap in frames (normally one of kShortGaps, uniformly).
using ShortGapDraw = std::function<int()>;

// Frames between the falls of one cycle.
inline constexpr std::array<int, 3> kShortGaps{10, 15, 30};
// The long wait that closes a normal cycle, for rounds 1, 2, and 3 or later.
inline constexpr std::array<int, 3> kRoundGaps{75, 60, 45};
// Cycle time of boss patterns, in frames.
inline constexpr int kBossCycleFrames = 90;

// Normal patterns by run step (index = min(step, 16) - 1): one digit per fall.
inline const std::vector<std::string>& defaultNormalPatterns() {
  static const std::vector<std::string> table{"1-",     "12-",    "12-",    "123-",   "123-",   "123-",
                                              "1234-",  "1234-",  "1234-",  "1234-",  "12345-", "12345-",
                                              "12345-", "12345-", "12345-", "123456-"};
  return table;
}

// Boss patterns: group 0 drives two lanes, group 1 three.
inline const std::array<std::vector<std::string>, 2>& defaultBossPatterns() {
  static const std::array<std::vector<std::string>, 2> table{
      std::vector<std::string>{"1,2-", "12-", "12_12-", "2,1-", "1,2,1,2-", "2,1,2,1-", "12_12_12-",
                               "1,1,2,2-", "1,1,2,2_12-", "1,2,1-"},
      std::vector<std::string>{"1,2,3-", "123-", "123_123-", "3,2,1-", "1,2,3,1,2,3-", "3,2,1,3,2,1-",
                               "123_123_123-", "1,1,2,2,3,3-", "1,1,2,2,3,3_123-", "1,2,3,2,1-"}};
  return table;
}

// The long wait of a normal cycle for a round (rounds below 1 count as 1).
int roundGap(int round);
// Index of the normal pattern for a run step.
int normalPatternIndex(int step, int tableSize);
// Exclusive upper bound of the boss pattern draw for a round: 4, 5, 7, 8, then 10; less for damaged rounds
// below 1, never under -4 (a bound of 0 or less leaves the first pattern).
int bossPatternBound(int round);

// Normal pattern: each character draws a short gap s; "-" stretches the last
// entry by the round gap minus s, any other character appends s.
Timeline parsePattern(std::string_view pattern, int round, const ShortGapDraw& drawShortGap);
// Boss pattern: one lane per blade slot ("3" anywhere gives three lanes, else
// two), one short gap for the whole pattern; digits name lanes, "," lists
// falls one slot apart, digits written together fall together, "_" pauses
// and "-" closes the cycle of cycleFrames.
std::vector<Timeline> parseBossPattern(std::string_view pattern, int cycleFrames,
                                       const ShortGapDraw& drawShortGap);

// Frames of one pass of a timeline.
long long cycleLength(const Timeline& timeline);

}  // namespace hazards::blade_patterns
