// The preference store's read defaults, types and flush rules.
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

// Exercises a preference store over an in-memory backend, then a world that commits its own
// preferences, then the seeded random generator. The backend is a shared pointer handed to each
// world, so it outlives them and carries both the stored values and the commit count from one
// world to the next.
TEST(Prefs, DefaultsTypesAndDeletes) {
  eng::Prefs p(std::make_shared<eng::MemoryPrefsBackend>());
  EXPECT_EQ(p.getInt("missing"), 0);
  EXPECT_EQ(p.getInt("missing", 7), 7);
  EXPECT_EQ(p.getFloat("missing"), 0.0f);
  EXPECT_EQ(p.getString("missing"), "");
  EXPECT_EQ(p.getString("missing", "Default"), "Default");
  p.setInt("n", 5);
  p.setString("s", "Arms_2");
  p.setFloat("f", 0.25f);
  EXPECT_EQ(p.getInt("n", 1), 5);
  EXPECT_EQ(p.getFloat("f"), 0.25f);
  EXPECT_EQ(p.getInt("s", 9), 9) << "a key of another type reads as the default";
  EXPECT_TRUE(p.hasKey("s"));
  p.deleteKey("s");
  EXPECT_FALSE(p.hasKey("s"));
  p.deleteAll();
  EXPECT_FALSE(p.hasKey("n"));
}

TEST(Prefs, WorldFlushesAtTheEndOfAFrameThatWrote) {
  auto backend = std::make_shared<eng::MemoryPrefsBackend>();
  {
    eng::World w({.seed = 1, .prefsBackend = backend});
    w.tick(0.016f);
    EXPECT_EQ(backend->commits(), 0) << "nothing written, nothing committed";
    w.prefs().setInt("LaunchCount", 1);
    EXPECT_EQ(backend->commits(), 0);
    w.tick(0.016f);
    EXPECT_EQ(backend->commits(), 1);
    w.prefs().setInt("LaunchCount", 1);  // same value: not a change
    w.tick(0.016f);
    EXPECT_EQ(backend->commits(), 1);
    // No tick follows this write, so it is the world's destruction at the closing brace that takes
    // the count from 1 to 2.
    w.prefs().setInt("x", 2);
  }
  EXPECT_EQ(backend->commits(), 2) << "flushed at exit";
  eng::World again({.seed = 1, .prefsBackend = backend});
  EXPECT_EQ(again.prefs().getInt("x"), 2);
}

TEST(Random, SeededSequencesAndRangeConventions) {
  eng::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.nextU32(), b.nextU32());
  eng::Random r(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "integer ranges exclude the upper end";
    // The bounds checks would pass even if 0 never came up, so this records that the lower end is
    // really reached.
    sawLow |= v == 0;
    float f = r.range(0.75f, 1.25f);
    ASSERT_GE(f, 0.75f);
    ASSERT_LE(f, 1.25f);
    ASSERT_LE(r.insideUnitSphere().length(), 1.0f + 1e-6f);
  }
  EXPECT_TRUE(sawLow);
  // With equal bounds no value lies below the upper end, yet the call returns the bound itself.
  EXPECT_EQ(r.range(5, 5), 5);
}

}  // namespace
