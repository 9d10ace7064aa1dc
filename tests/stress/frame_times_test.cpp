#include <gtest/gtest.h>

// The bot is a native tool: the web build's suite has no bot library.
#if defined(TALVERIN_HAVE_BOT)

#include "tools/bot/lib/frame_times.h"

namespace {

TEST(FrameTimes, PercentilesLongestAndSlowFramesFromTheHistogram) {
  bot::FrameTimes t;
  EXPECT_EQ(t.percentileMs(0.99), 0);
  for (int i = 0; i < 98; ++i) t.add(0.5);
  t.add(3.0);
  t.add(120.0);  // past the last bucket: counted, and still the longest
  EXPECT_EQ(t.count(), 100u);
  EXPECT_DOUBLE_EQ(t.longestMs(), 120.0);
  EXPECT_NEAR(t.percentileMs(0.5), 0.51, 1e-9);
  EXPECT_NEAR(t.percentileMs(0.99), 3.01, 1e-9);
  EXPECT_DOUBLE_EQ(t.percentileMs(1.0), 120.0);
  EXPECT_EQ(t.countOver(4.0), 1u);
  EXPECT_EQ(t.countOver(2.0), 2u);
}

}  // namespace

#endif
