/*
 * Drives the camera shaker by hand with chosen time steps and checks the position and rotation
 * offsets it exposes after an update. A shake is added with shakeOnce(), advances when update() is
 * called, and sums with others still running until its own fades are over. The value noise
 * function is checked separately for range, slope and repeatability.
 */
#include "services/camera_shaker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/value_noise.h"

namespace {

using services::CameraShaker;
constexpr float kFrame = 1.0f / 60.0f;

// Bounds apply to each axis, not to the vector: three axes at 2.5 would give a length of about
// 4.33.
float maxAxis(eng::Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// A shaker that moves and turns by exactly the magnitude's units.
CameraShaker unitShaker() {
  CameraShaker s;
  s.positionInfluence = {1, 1, 1};
  s.rotationInfluence = {1, 1, 1};
  return s;
}

TEST(ValueNoise, IsBoundedSmoothAndRepeatable) {
  float previous = services::valueNoise(0, 0);
  float lowest = 1, highest = -1;
  for (int i = 1; i <= 20000; ++i) {
    float t = static_cast<float>(i) * 0.01f;
    float v = services::valueNoise(t, 0);
    ASSERT_LE(std::fabs(v), 1.0f) << t;
    // Eased between lattice values at most 2 apart: the slope stays below 3 per unit.
    ASSERT_LE(std::fabs(v - previous), 0.031f) << "jump at " << t;
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    previous = v;
    ASSERT_EQ(v, services::valueNoise(t, 0));
  }
  EXPECT_LT(lowest, -0.8f) << "the noise spans its range";
  EXPECT_GT(highest, 0.8f);
  EXPECT_NE(services::valueNoise(3.5f, 0), services::valueNoise(3.5f, 1)) << "channels are independent";
}

TEST(CameraShaker, StaysWithinItsMagnitudeAndFadesInFromRest) {
  CameraShaker s = unitShaker();
  s.shakeOnce(2.5f, 4, 0.5f, 1);
  float peak = 0;
  float firstFrame = -1;
  // 90 frames are 1.5 s, the 0.5 s fade-in plus the 1 s fade-out. The envelope is 0.5 at age 0.25
  // and again at age 1, so both allow 1.25 per axis.
  for (int i = 0; i < 90; ++i) {
    s.update(kFrame);
    float age = static_cast<float>(i + 1) * kFrame;
    // The envelope bounds each axis: it rises over the fade-in, then falls over the fade-out.
    float envelope = age < 0.5f ? age / 0.5f : std::max(0.0f, 1 - (age - 0.5f));
    ASSERT_LE(maxAxis(s.positionOffset()), 2.5f * envelope + 1e-5f) << age;
    ASSERT_LE(maxAxis(s.rotationOffset()), 2.5f * envelope + 1e-5f) << age;
    if (firstFrame < 0) firstFrame = maxAxis(s.positionOffset());
    peak = std::max(peak, maxAxis(s.positionOffset()));
  }
  EXPECT_LE(firstFrame, 2.5f * kFrame / 0.5f + 1e-5f);
  // Offsets stuck at zero would pass every bound above; this check rules that out.
  EXPECT_GT(peak, 0.5f) << "the shake actually moves the camera";
}

TEST(CameraShaker, EndsAfterItsFadeOutExactlyAtRest) {
  CameraShaker s = unitShaker();
  s.shakeOnce(2.5f, 4, 0, 1);
  s.update(0.5f);
  EXPECT_NE(s.positionOffset(), eng::Vec3{});
  EXPECT_EQ(s.activeShakes(), 1u);
  s.update(0.49f);
  EXPECT_EQ(s.activeShakes(), 1u);
  // Time so far is 0.99 s; this step brings it to 1.01 s, past the 1 s fade-out.
  s.update(0.02f);
  EXPECT_EQ(s.activeShakes(), 0u);
  EXPECT_EQ(s.positionOffset(), eng::Vec3{}) << "the frame the shake ends leaves no offset";
  EXPECT_EQ(s.rotationOffset(), eng::Vec3{});
  s.update(kFrame);
  EXPECT_EQ(s.positionOffset(), eng::Vec3{});
}

TEST(CameraShaker, ShakesAddUpAndEachEndsOnItsOwn) {
  CameraShaker s = unitShaker();
  s.shakeOnce(1, 3, 0, 2);
  s.update(0.25f);
  s.shakeOnce(1, 3, 0, 0.5f);
  EXPECT_EQ(s.activeShakes(), 2u);

  CameraShaker alone = unitShaker();
  alone.shakeOnce(1, 3, 0, 2);
  alone.update(0.25f);
  // 20 frames are 0.33 s, inside the second shake's 0.5 s; 20 more reach 0.67 s, when only the 2 s
  // one still runs. Both shakers take identical steps, so their floats can be compared exactly.
  for (int i = 0; i < 20; ++i) {
    s.update(kFrame);
    alone.update(kFrame);
  }
  EXPECT_NE(s.positionOffset(), alone.positionOffset()) << "the second shake adds its own offset";
  EXPECT_LE(maxAxis(s.positionOffset()), 2.0f);
  for (int i = 0; i < 20; ++i) {
    s.update(kFrame);
    alone.update(kFrame);
  }
  EXPECT_EQ(s.activeShakes(), 1u);
  EXPECT_EQ(s.positionOffset(), alone.positionOffset())
      << "after the short one ends only the long one is left";
}

TEST(CameraShaker, IgnoresShakesWhileDisabledAndOnesThatCannotShow) {
  CameraShaker s;
  s.enabled = false;
  s.shakeOnce(2.5f, 4, 0, 1);
  s.update(0.1f);
  EXPECT_EQ(s.activeShakes(), 0u);
  EXPECT_EQ(s.positionOffset(), eng::Vec3{});

  s.enabled = true;
  s.shakeOnce(0, 4, 0, 1);
  s.shakeOnce(-1, 4, 0, 1);
  s.shakeOnce(2.5f, 4, 0, 0);
  // NaN compares false with everything, so a plain test for magnitude <= 0 would let it through.
  s.shakeOnce(NAN, 4, 0, 1);
  EXPECT_EQ(s.activeShakes(), 0u);

  // Turning the switch off lets running shakes fade out as they would.
  s.shakeOnce(2.5f, 4, 0, 1);
  s.enabled = false;
  s.update(0.5f);
  EXPECT_EQ(s.activeShakes(), 1u);
  EXPECT_NE(s.positionOffset(), eng::Vec3{});
}

TEST(CameraShaker, IsSmoothAndRepeatable) {
  CameraShaker a, b;
  a.shakeOnce(2.5f, 4, 0, 1);
  b.shakeOnce(2.5f, 4, 0, 1);
  eng::Vec3 previous;
  for (int i = 0; i < 50; ++i) {
    a.update(1.0f / 600);
    b.update(1.0f / 600);
    ASSERT_EQ(a.positionOffset(), b.positionOffset());
    ASSERT_EQ(a.rotationOffset(), b.rotationOffset());
    // With no fade-in the first offset may start away from zero, and there is no earlier sample to
    // compare it with.
    if (i > 0) {
      ASSERT_LT((a.positionOffset() - previous).length(), 0.05f) << "jump at step " << i;
    }
    previous = a.positionOffset();
  }
}

}  // namespace
