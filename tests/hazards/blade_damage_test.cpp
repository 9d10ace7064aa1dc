// A blade's reaction to combo damage: pause, bend, explode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/hazards/blade_rig.h"

namespace {

using hazards_test::BladeRig;

TEST(BladeDamage, PausesForOneSecondAndResumesWhereItStood) {
  BladeRig rig;
  rig.arm({20, -10});
  rig.falls(5);
  const int period = rig.blade._period;
  const int counter = rig.blade._periodCounter;
  rig.blade.Damage(false);
  EXPECT_FALSE(rig.blade.bladeActive);
  // About a second without a fall and with the timeline standing still.
  EXPECT_TRUE(rig.falls(58).empty());
  EXPECT_EQ(rig.blade._period, period);
  EXPECT_EQ(rig.blade._periodCounter, counter);
  // Then the entry goes on with the frames it had left, and the wait after it.
  int frames = 58;
  while (frames < 200 && !rig.frame()) ++frames;
  ++frames;
  EXPECT_TRUE(rig.blade.bladeActive);
  EXPECT_NEAR(frames, 60 + period + 10, 1);
}

TEST(BladeDamage, RealDamageBendsTheFrameButNotTheBlade) {
  BladeRig rig;
  rig.arm({20, -10});
  const eng::Quat bladeTurn = rig.bladeObject.localRotation();
  rig.blade.Damage(false);
  EXPECT_TRUE(rig.blade.damaged);
  EXPECT_FALSE(rig.blade.exploded);
  EXPECT_EQ(rig.bladeObject.localRotation(), bladeTurn);
  const eng::Quat bent = rig.post.localRotation();
  const float angle = 2 * std::acos(std::min(1.0f, std::fabs(bent.w))) * eng::kRad2Deg;
  EXPECT_NEAR(angle, 3.5f, 0.5f);
}

TEST(BladeDamage, StunOnlyDamageNeverBends) {
  BladeRig rig;
  rig.arm({20, -10});
  for (int i = 0; i < 3; ++i) {
    rig.blade.Damage(true);
    EXPECT_FALSE(rig.blade.damaged);
    EXPECT_FALSE(rig.blade.exploded);
    EXPECT_FALSE(rig.blade.bladeActive);
    rig.falls(70);
    EXPECT_TRUE(rig.blade.bladeActive);
  }
  EXPECT_EQ(rig.post.localRotation(), eng::Quat::identity());
}

TEST(BladeDamage, SecondDamageExplodesAndThePartsGoAfterwards) {
  BladeRig rig;
  rig.arm({20, -10});
  rig.inAction.setActive(true);
  rig.blade.Damage(false);
  rig.blade.Damage(true);  // a stun-only damage of a bent blade only pauses it
  EXPECT_FALSE(rig.blade.exploded);
  rig.blade.Damage(false);
  EXPECT_TRUE(rig.blade.exploded);
  EXPECT_FALSE(rig.blade.enabled());
  EXPECT_FALSE(rig.line.activeSelf());
  EXPECT_FALSE(rig.inAction.activeSelf());
  EXPECT_FALSE(rig.post.getComponent<eng::Rigidbody>()->isKinematic());
  EXPECT_FALSE(rig.bladeObject.getComponent<eng::Rigidbody>()->isKinematic());
  // Exploded: no more falls, even after the pause would have ended.
  EXPECT_TRUE(rig.falls(80).empty());
  rig.falls(20);
  EXPECT_FALSE(rig.post.activeSelf());
  EXPECT_FALSE(rig.bladeObject.activeSelf());
}

}  // namespace
