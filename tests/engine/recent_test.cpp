/*
 * Pushes rising integers into a bounded buffer and compares its contents with the half-open run
 * that upTo builds.
 */
#include "engine/core/recent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> upTo(int from, int to) {
  std::vector<int> v;
  for (int i = from; i < to; ++i) v.push_back(i);
  return v;
}

// Whatever the number added, the latest `keep` show, oldest first, and the count covers all.
TEST(Recent, KeepsTheLatestEntriesInOrderAndCountsEveryOne) {
  struct Case {
    std::size_t keep;
    int added;
  } cases[] = {{4, 0}, {4, 3}, {4, 4}, {4, 5}, {4, 13}, {1, 7}, {0, 5}, {100, 1000}};
  for (auto& c : cases) {
    SCOPED_TRACE("keep " + std::to_string(c.keep) + ", added " + std::to_string(c.added));
    eng::Recent<int> r(c.keep);
    for (int i = 0; i < c.added; ++i) r.push(i);
    // Keeping 4 of 13 shows 4, so the expected items are 9 to 12; keeping 0 of 5 expects upTo(5,
    // 5), which is empty, while the total is still 5.
    const int shown = std::min(c.added, static_cast<int>(c.keep));
    EXPECT_EQ(r.items(), upTo(c.added - shown, c.added));
    EXPECT_EQ(r.total(), static_cast<std::size_t>(c.added));
  }
}

TEST(Recent, ClearStartsTheCountAgain) {
  eng::Recent<int> r(3);
  for (int i = 0; i < 10; ++i) r.push(i);
  r.clear();
  EXPECT_TRUE(r.items().empty());
  EXPECT_EQ(r.total(), 0u);
  // A position or entry left over from before the clear would show up here.
  r.push(42);
  EXPECT_EQ(r.items(), std::vector<int>{42});
}

}  // namespace
