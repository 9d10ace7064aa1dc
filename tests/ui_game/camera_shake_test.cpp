// The shake component: which axes move, how far, and the way back to rest.
#include "ui/camera_shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui_game/effects_world.h"

using ui::CameraShake;

namespace {

using ui_game_test::EffectsWorld;

constexpr float kDt = 1.0f / 60;
constexpr eng::Vec3 kRest{1.5f, 9, -14};

class EffectsCameraShake : public ::testing::Test {
 protected:
  EffectsCameraShake() {
    auto& rig = fx.world.createObject("Rig");
    // The raised rig makes the camera's local and world positions differ, so mixing up the two
    // would show.
    rig.setLocalPosition({0, 3, 0});
    cam = &fx.world.createObject("Cam", &rig);
    cam->setLocalPosition(kRest);
    shake = &fx.world.createObject("Shaker").addComponent<CameraShake>();
    shake->camTransform = cam->ref();
    // Lets the new component start before a test calls Shake.
    fx.world.tick(kDt);
  }

  EffectsWorld fx;
  eng::Object* cam = nullptr;
  CameraShake* shake = nullptr;
};

TEST_F(EffectsCameraShake, MovesOnlyAlongTheAllowedAxesWithinTheAmountAndReturnsExactly) {
  struct Case {
    const char* name;
    CameraShake::ShakeAlign align;
    bool lockZ;
    // With an amount of 0.4, the top alignment allows y from 0.8 below rest up to rest itself.
    float lowestY, highestY;  // offsets from rest, in amounts
  } cases[] = {
      {"centred, locked", CameraShake::ShakeAlign::CENTER, true, -1, 1},
      {"top, locked", CameraShake::ShakeAlign::TOP, true, -2, 0},
      {"centred, free z", CameraShake::ShakeAlign::CENTER, false, -1, 1},
  };
  for (const Case& c : cases) {
    shake->align = c.align;
    const float amount = 0.4f;
    shake->Shake(0.5f, amount, c.lockZ);
    bool movedY = false, movedZ = false;
    int frames = 0;
    // The cap turns a shake that never ends into a failed frame count instead of a hang.
    while (shake->_shaking && frames < 200) {
      fx.world.tick(kDt);
      ++frames;
      const eng::Vec3 p = cam->localPosition();
      EXPECT_EQ(p.x, kRest.x) << c.name;
      const float dy = p.y - kRest.y, dz = p.z - kRest.z;
      EXPECT_GE(dy, c.lowestY * amount - 1e-5f) << c.name;
      EXPECT_LE(dy, c.highestY * amount + 1e-5f) << c.name;
      // Centred, y and z share one radius. At the top, y may reach twice the amount, so z alone is
      // measured.
      EXPECT_LE(std::sqrt(dz * dz + (c.align == CameraShake::ShakeAlign::TOP ? 0 : dy * dy)), amount + 1e-5f)
          << c.name;
      if (c.lockZ) {
        EXPECT_EQ(p.z, kRest.z) << c.name;
      }
      movedY |= dy != 0;
      movedZ |= dz != 0;
    }
    EXPECT_TRUE(movedY) << c.name;
    EXPECT_EQ(movedZ, !c.lockZ) << c.name;
    // Half a second of frames, then one more frame to settle back.
    EXPECT_GE(frames, 30) << c.name;
    // 0.5 seconds is 30 frames at 60 Hz; the slack covers settling and float rounding.
    EXPECT_LE(frames, 32) << c.name;
    // Compared exactly: a position summed back from offsets could drift, a stored one cannot.
    EXPECT_EQ(cam->localPosition(), kRest) << c.name;
    EXPECT_EQ(shake->shakeDuration, 0) << c.name;
  }
}

TEST_F(EffectsCameraShake, AShakeDuringAShakeKeepsTheFirstRestPosition) {
  shake->Shake(0.3f, 0.5f, true);
  fx.run(5, kDt);
  // Unless the camera is off its rest here, the next Shake could not show which position it keeps.
  ASSERT_NE(cam->localPosition(), kRest);
  // Taking the current, displaced position as rest would leave the camera off its place for good.
  shake->Shake(0.3f, 0.2f, true);
  EXPECT_EQ(shake->_originalPos, kRest);
  EXPECT_EQ(shake->_shakeAmount, 0.2f);
  fx.runSeconds(0.5f, kDt);
  EXPECT_FALSE(shake->_shaking);
  EXPECT_EQ(cam->localPosition(), kRest);
}

TEST_F(EffectsCameraShake, ResetStopsAtOnceAndTheDecreaseFactorShortensTheShake) {
  // Ten seconds, so that only Reset can end it within this test.
  shake->Shake(10, 0.5f, true);
  fx.run(3, kDt);
  shake->Reset();
  EXPECT_FALSE(shake->_shaking);
  EXPECT_EQ(cam->localPosition(), kRest);
  fx.world.tick(kDt);
  EXPECT_EQ(cam->localPosition(), kRest) << "nothing moves after a reset";

  shake->decreaseFactor = 2;
  shake->Shake(0.5f, 0.5f, true);
  int frames = 0;
  while (shake->_shaking && frames < 100) {
    fx.world.tick(kDt);
    ++frames;
  }
  // At factor 2 each frame uses up 2/60 of a second, so 0.5 seconds lasts 15 frames, plus two of
  // slack.
  EXPECT_LE(frames, 17);
  EXPECT_EQ(cam->localPosition(), kRest);
}

}  // namespace
