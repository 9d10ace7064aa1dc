/*
 * Installs the local services into a world and checks that they are registered there, and that the
 * world's tick advances the camera shake by scaled time.
 */
#include "services/install.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/services.h"
#include "services/camera_shaker.h"

namespace {

TEST(InstallLocalServices, FillsTheServicesAndMovesTheShakeEachFrame) {
  eng::World world;
  auto& s = services::installLocalServices(world, "");
  EXPECT_EQ(&platform::services(world), &s);
  EXPECT_TRUE(s.analytics && s.gameServices && s.social && s.attribution && s.haptics && s.cameraShake);
  EXPECT_FALSE(s.ads) << "ads have their own installer";
  EXPECT_FALSE(s.shareSheet);

  auto& shake = dynamic_cast<services::CameraShaker&>(*s.cameraShake);
  shake.shakeOnce(2.5f, 4, 0, 1);
  world.tick(0.25f);
  EXPECT_NE(shake.positionOffset(), eng::Vec3{});
  world.time().timeScale = 0;
  eng::Vec3 held = shake.positionOffset();
  world.tick(0.25f);
  EXPECT_EQ(shake.positionOffset(), held) << "the shake follows scaled time";
  world.time().timeScale = 1;
  // The shake has run 0.25 s, since the paused tick added nothing; four more ticks make 1.25 s,
  // past its 1 s fade-out.
  for (int i = 0; i < 4; ++i) world.tick(0.25f);
  EXPECT_EQ(shake.activeShakes(), 0u);
  EXPECT_EQ(shake.positionOffset(), eng::Vec3{});
}

}  // namespace
