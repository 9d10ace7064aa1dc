// The blade's frame timeline, its line and its in-action indicator.
#include <gtest/gtest.h>

#include "tests/hazards/blade_rig.h"

namespace {

using hazards_test::BladeRig;

TEST(BladeTimeline, FallsOnTheFramesOfItsTimelineAndRepeats) {
  struct Case {
    std::vector<int> timeline;
    std::vector<int> falls;
  };
  const Case cases[] = {
      {{3, -2}, {1, 6, 11, 16}},
      // An entry of 0 lasts one frame.
      {{2, 0, -1}, {1, 5, 9, 13, 17}},
      {{-2, 4}, {3, 9, 15}},
      {{1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {{-5}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    BladeRig rig;
    rig.arm(c.timeline);
    EXPECT_EQ(rig.falls(18), c.falls) << testing::PrintToString(c.timeline);
  }
}

TEST(BladeTimeline, InactiveBladeStandsStill) {
  BladeRig rig;
  rig.arm({3, -2});
  rig.blade.bladeActive = false;
  EXPECT_TRUE(rig.falls(30).empty());
}

TEST(BladeTimeline, LineStretchesFromItsTopToTheBlade) {
  const std::pair<float, float> cases[] = {{9.17f, 0}, {4.585f, 0.5f}, {0, 1}, {12, 0}, {-3, 1}};
  for (auto [y, scale] : cases) {
    BladeRig rig;
    rig.line.setLocalScale({2, 1, 3});
    rig.bladeObject.setLocalPosition({0, y, 0});
    rig.frame();
    EXPECT_NEAR(rig.line.localScale().y, scale, 1e-5f) << y;
    EXPECT_EQ(rig.line.localScale().x, 2);
    EXPECT_EQ(rig.line.localScale().z, 3);
  }
}

TEST(BladeTimeline, EachCycleStartPlacesTheInActionCountdown) {
  BladeRig rig;
  rig.arm({100, -50});
  rig.frame();
  auto* gauge = rig.inAction.getComponent<hazards::StunnedIndicatorController>();
  // The cycle's 150 frames less three quarters of the boss cycle time (67).
  EXPECT_EQ(gauge->time, 150 - 67);
  EXPECT_EQ(gauge->counter, 0);
  // Root scale 0.8 sits halfway between the low and high places, 86 above.
  EXPECT_NEAR(rig.inAction.getComponent<eng::ui::RectTransform>()->anchoredPosition.y,
              (110.0f + 231.7f) / 2 + 86, 1e-3f);
}

TEST(BladeTimeline, ResetRestartsFromTheFirstEntry) {
  BladeRig rig;
  rig.arm({3, -20});
  rig.falls(5);
  rig.blade.Reset();
  EXPECT_EQ(rig.falls(1), std::vector<int>{1});
}

}  // namespace
