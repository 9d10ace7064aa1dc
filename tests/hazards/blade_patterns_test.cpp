// The pattern parsers and their tables, with the short gap draws scripted.
#include "hazards/blade_patterns.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace blade_patterns = hazards::blade_patterns;

namespace {

using blade_patterns::Timeline;

// Hands out the given gaps in order, then repeats the last one.
blade_patterns::ShortGapDraw scripted(std::vector<int> gaps) {
  // The position is shared, so copies of the returned function carry on in one sequence instead of
  // each starting again. The list needs at least one gap, because the last one is repeated.
  auto index = std::make_shared<std::size_t>(0);
  return [gaps = std::move(gaps), index] {
    int g = gaps[std::min(*index, gaps.size() - 1)];
    ++*index;
    return g;
  };
}

// A fall takes one draw as its wait. A "-" takes another draw and stretches the fall before it by
// the round's gap less that draw: "12-" at round 1 with 15, 10, 30 gives 15 and 10 + 75 - 30 = 55.
// In "-1" the dash has nothing to stretch but still uses up the 10, so the fall gets 15.
TEST(BladePatterns, NormalPatternExamples) {
  struct Case {
    const char* pattern;
    int round;
    std::vector<int> draws;
    Timeline expected;
  };
  const Case cases[] = {
      {"12-", 1, {15, 10, 30}, {15, 55}},
      {"1-", 1, {10, 30}, {55}},
      {"1-", 1, {30, 10}, {95}},
      {"12-", 2, {15, 10, 30}, {15, 40}},
      {"123456-", 3, {10, 10, 10, 10, 10, 10, 30}, {10, 10, 10, 10, 10, 25}},
      // Any character other than "-" is a fall; its value does not matter.
      {"xy-", 1, {15, 10, 30}, {15, 55}},
      {"", 1, {10}, {}},
      // A "-" with nothing before it has nothing to stretch.
      {"-1", 1, {10, 15}, {15}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(blade_patterns::parsePattern(c.pattern, c.round, scripted(c.draws)), c.expected) << c.pattern;
}

// The extremes come from the shortest and longest gaps: 10 + 75 - 30 = 55 and 30 + 75 - 10 = 95.
TEST(BladePatterns, OneFallAtRoundOneWaitsBetween55And95Frames) {
  for (int s1 : blade_patterns::kShortGaps)
    for (int s2 : blade_patterns::kShortGaps) {
      Timeline t = blade_patterns::parsePattern("1-", 1, scripted({s1, s2}));
      ASSERT_EQ(t.size(), 1u);
      EXPECT_GE(t[0], 55);
      EXPECT_LE(t[0], 95);
    }
}

TEST(BladePatterns, RoundGapByRound) {
  // The gap shrinks by 15 a round from 75 down to 45, and rounds below 1 count as round 1.
  const std::pair<int, int> cases[] = {{-3, 75}, {0, 75}, {1, 75}, {2, 60}, {3, 45}, {4, 45}, {100, 45}};
  for (auto [round, gap] : cases) EXPECT_EQ(blade_patterns::roundGap(round), gap) << round;
}

TEST(BladePatterns, BossPatternBoundByRound) {
  // The values fit 3 + 7 * round / 5, cut to a whole number, with the round held within -5 and 5:
  // round 2 gives 5.8, so 5. INT_MAX and INT_MIN make sure the limit comes before any
  // multiplication that could overflow.
  const std::pair<int, int> cases[] = {{1, 4},   {2, 5},        {3, 7}, {4, 8},   {5, 10},  {6, 10},
                                       {50, 10}, {INT_MAX, 10}, {0, 3}, {-5, -4}, {-6, -4}, {INT_MIN, -4}};
  for (auto [round, bound] : cases) EXPECT_EQ(blade_patterns::bossPatternBound(round), bound) << round;
}

TEST(BladePatterns, NormalPatternByStep) {
  // Steps count from 1 and indexes from 0, so step 16 uses index 15. Later steps stay on the last
  // pattern, and steps below 1 use the first.
  const std::pair<int, int> cases[] = {{1, 0},   {2, 1},    {3, 2}, {16, 15},
                                       {17, 15}, {400, 15}, {0, 0}, {-5, 0}};
  for (auto [step, index] : cases) EXPECT_EQ(blade_patterns::normalPatternIndex(step, 16), index) << step;
  const auto& table = blade_patterns::defaultNormalPatterns();
  ASSERT_EQ(table.size(), 16u);
  // Falls per cycle by step: 1, 2-3, 4-6, 7-10, 11-15, then 6.
  const std::pair<int, std::size_t> falls[] = {{1, 1}, {3, 2},  {4, 3},  {6, 3},
                                               {7, 4}, {10, 4}, {11, 5}, {16, 6}};
  // One is taken off the length for the closing "-", which is not a fall.
  for (auto [step, count] : falls)
    EXPECT_EQ(table[static_cast<std::size_t>(blade_patterns::normalPatternIndex(step, 16))].size() - 1,
              count);
}

// Each slot gives every lane an entry of the same length, positive in the lanes the slot names and
// negative in the others. The closing "-" sets the last slot to the cycle time, so "1,2-" with 15
// gives 15, -90 and -15, 90. A "_" adds the draw less 30 to all lanes: 10 gives -20.
TEST(BladePatterns, BossPatternExamples) {
  struct Case {
    const char* pattern;
    int s;
    std::vector<Timeline> lanes;
  };
  const Case cases[] = {
      {"1,2-", 15, {{15, -90}, {-15, 90}}},
      {"2,1-", 10, {{-10, 90}, {10, -90}}},
      {"12-", 10, {{90}, {90}}},
      {"12-", 30, {{90}, {90}}},
      // "_" with s = 30 is an entry of 0: one frame up.
      {"12_12-", 30, {{30, 0, 90}, {30, 0, 90}}},
      {"12_12-", 10, {{10, -20, 90}, {10, -20, 90}}},
      {"1,2,3-", 15, {{15, -15, -90}, {-15, 15, -90}, {-15, -15, 90}}},
      {"3,2,1-", 10, {{-10, -10, 90}, {-10, 10, -90}, {10, -10, -90}}},
      {"123-", 15, {{90}, {90}, {90}}},
      {"1,1,2,2_12-", 10, {{10, 10, -10, -10, -20, 90}, {-10, -10, 10, 10, -20, 90}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(blade_patterns::parseBossPattern(c.pattern, 90, scripted({c.s})), c.lanes)
        << c.pattern << " s=" << c.s;
}

TEST(BladePatterns, ACommaListCycleLastsItsSlotsPlusTheCycleTime) {
  for (int s : blade_patterns::kShortGaps) {
    auto lanes = blade_patterns::parseBossPattern("1,2,1,2-", 90, scripted({s}));
    // The lengths are summed without their signs. Of the four slots the last takes the cycle time,
    // so with a draw of 10 each lane lasts 3 * 10 + 90 = 120.
    for (const auto& lane : lanes) EXPECT_EQ(blade_patterns::cycleLength(lane), 3 * s + 90);
  }
}

TEST(BladePatterns, EveryTablePatternParsesIntoItsLanes) {
  const auto& groups = blade_patterns::defaultBossPatterns();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    ASSERT_EQ(groups[g].size(), 10u);
    for (const auto& p : groups[g]) {
      auto lanes = blade_patterns::parseBossPattern(p, 90, scripted({15}));
      // The first group is for two lanes and the next for three. Lanes of one pattern need equally
      // many entries to stay in step.
      EXPECT_EQ(lanes.size(), g + 2) << p;
      for (const auto& lane : lanes) {
        EXPECT_FALSE(lane.empty()) << p;
        EXPECT_EQ(lanes.front().size(), lane.size()) << p;
      }
    }
  }
}

// Arbitrary strings never fail, never loop, and keep their entries bounded.
TEST(BladePatterns, AnyInputGivesATimeline) {
  // A fixed seed, so a failing input comes up again on the next run.
  eng::Random rng(7);
  // The last byte is negative where char is signed, which would show up in any lookup by
  // character.
  const std::string alphabet = "123-_,0456789 a\x01\xff";
  auto draw = [&rng] { return blade_patterns::kShortGaps[static_cast<std::size_t>(rng.range(0, 3))]; };
  for (int round = 0; round < 400; ++round) {
    std::string input;
    const int length = rng.range(0, 60);
    for (int i = 0; i < length; ++i)
      input += alphabet[static_cast<std::size_t>(rng.range(0, static_cast<int>(alphabet.size())))];
    Timeline normal = blade_patterns::parsePattern(input, rng.range(-2, 6), draw);
    // No character may add more than one entry, which bounds the result by the input.
    EXPECT_LE(normal.size(), input.size());
    auto lanes = blade_patterns::parseBossPattern(input, rng.range(-100, 200), draw);
    EXPECT_TRUE(lanes.size() == 2 || lanes.size() == 3);
  }
  const std::string dashes = "1" + std::string(200000, '-');
  Timeline stretched = blade_patterns::parsePattern(dashes, 1, [] { return 10; });
  ASSERT_EQ(stretched.size(), 1u);
  EXPECT_GT(stretched[0], 0);
  EXPECT_LE(stretched[0], INT_MAX / 2);
  // With INT_MAX as the cycle time, plain addition would overflow within a few dashes; the entries
  // have to be held at half of INT_MAX instead.
  auto bossStretched =
      blade_patterns::parseBossPattern("1,2" + std::string(200000, '-'), INT_MAX, [] { return 10; });
  // Widened before the sign is changed, because negating INT_MIN as an int would overflow in the
  // check itself.
  for (const auto& lane : bossStretched)
    for (int e : lane) EXPECT_LE(e < 0 ? -static_cast<long long>(e) : e, INT_MAX / 2);
}

}  // namespace
