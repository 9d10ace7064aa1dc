// The camera-shake helper's offsets reach the camera and leave it where the game put it.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/support/game_fixture.h"

namespace {

TEST(EffectsCameraShakeView, ShakeMovesTheCameraAndSettlesBackExactly) {
  test::GameApp game;
  auto& gc = game.untilGameScene();
  eng::Object& cam = gc.mainCam->object();
  const eng::Vec3 rest = cam.position();
  auto& shake = *platform::services(game.world()).cameraShake;
  shake.enabled = true;
  shake.shakeOnce(2.5f, 4, 0, 1);
  float moved = 0;
  for (int i = 0; i < 20; ++i) {
    game.frames(1);
    moved = std::max(moved, (cam.position() - rest).length());
  }
  EXPECT_GT(moved, 0.01f) << "the shake shows on the camera";
  game.frames(60);
  EXPECT_EQ(cam.position(), rest) << "after the shake the camera is back where it was";

  shake.shakeOnce(2.5f, 4, 0, 1);
  game.frames(5);
  game.click("ShopButton");  // the game moves the camera during the shake
  game.frames(90);
  EXPECT_EQ(cam.position(), gc.ShopCameraPosition);
}

}  // namespace
