/*
 * Checks the camera's mapping between world and screen against pixels worked out by hand, against
 * the matrices a renderer uses, and back through its inverse. The fixture's camera stands at z =
 * -10 on a screen of 1080 by 1920, and the mapping tests change its pose, projection or screen
 * from there. Screen points count pixels from the bottom left and carry the distance along the
 * view direction as z. The last test builds its own worlds to check which camera counts as the
 * main one.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/cameras.h"

namespace {

void expectNear(eng::Vec3 actual, eng::Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Where a world point lands in normalised device coordinates through the matrices a renderer uses.
eng::Vec3 throughMatrices(const eng::Camera& camera, float aspect, eng::Vec3 p) {
  const eng::Mat4 m = camera.projectionMatrix(aspect) * camera.viewMatrix();
  float clip[4];
  // Matrices are stored column by column, so row 0 reads elements 0, 4, 8 and 12; the last is
  // added whole because a point has w = 1.
  for (int row = 0; row < 4; ++row)
    clip[row] = m.m[row] * p.x + m.m[4 + row] * p.y + m.m[8 + row] * p.z + m.m[12 + row];
  return {clip[0] / clip[3], clip[1] / clip[3], clip[2] / clip[3]};
}

class CameraTest : public ::testing::Test {
 protected:
  // The camera lives inside the world, so the world has to stay declared before the reference:
  // members are built in that order.
  CameraTest() : camera(world.createObject("Main Camera").addComponent<eng::Camera>()) {
    camera.object().setPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 5;
  }
  eng::World world;  // 1080 x 1920
  eng::Camera& camera;
};

TEST_F(CameraTest, OrthographicCentreAndEdgesMapToTheScreen) {
  // The orthographic size is half the visible height, so half the width is 5 * 1080 / 1920 =
  // 2.8125.
  const float halfWidth = 5.0f * 1080 / 1920;
  struct Case {
    eng::Vec3 world, screen;
  };
  for (Case c :
       {Case{{0, 0, 0}, {540, 960, 10}}, Case{{0, 5, 0}, {540, 1920, 10}}, Case{{0, -5, 2}, {540, 0, 12}},
        Case{{halfWidth, 0, 0}, {1080, 960, 10}}, Case{{-halfWidth, -5, -4}, {0, 0, 6}}}) {
    expectNear(camera.worldToScreenPoint(c.world), c.screen, 0.01f);
    // One unit covers 192 pixels here, so 0.01 pixel above is about 0.00005 units, in line with
    // this tolerance.
    expectNear(camera.screenToWorldPoint(c.screen), c.world, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenSizeChangesTheMappingAtOnce) {
  world.screen().setSize(1080, 2340);
  expectNear(camera.worldToScreenPoint({0, 5, 0}), {540, 2340, 10}, 0.01f);
  expectNear(camera.worldToScreenPoint({5.0f * 1080 / 2340, 0, 0}), {1080, 1170, 10}, 0.01f);
}

TEST_F(CameraTest, PerspectiveEdgesFollowTheFieldOfView) {
  camera.orthographic = false;
  camera.fieldOfView = 60;
  // The field of view spans the full height, so its half, 30 degrees, reaches about 5.77 units up
  // at distance 10.
  const float top = 10 * std::tan(30 * eng::kDeg2Rad);
  expectNear(camera.worldToScreenPoint({0, 0, 0}), {540, 960, 10}, 0.01f);
  expectNear(camera.worldToScreenPoint({0, top, 0}), {540, 1920, 10}, 0.01f);
  expectNear(camera.worldToScreenPoint({0, top, 10}), {540, 1440, 20}, 0.01f);  // twice as far, half as high
}

TEST_F(CameraTest, TurnedCameraSeesItsRightSideOnTheRight) {
  camera.object().setPosition({0, 0, 0});
  camera.object().setEulerAngles({0, 90, 0});  // looking along +x; its right is -z
  expectNear(camera.worldToScreenPoint({10, 0, 0}), {540, 960, 10}, 0.01f);
  EXPECT_GT(camera.worldToScreenPoint({10, 0, -1}).x, 540);
  EXPECT_GT(camera.worldToScreenPoint({10, 1, 0}).y, 960);
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMappingAndRoundTrip) {
  // An uneven position and three different angles, so that swapped axes or a wrong rotation order
  // cannot cancel out.
  camera.object().setPosition({1, 6, -12});
  camera.object().setEulerAngles({26, -30, 5});
  const float aspect = world.screen().aspect();
  for (bool ortho : {true, false}) {
    camera.orthographic = ortho;
    for (eng::Vec3 p : {eng::Vec3{0, 0, 0}, eng::Vec3{2, 1, 3}, eng::Vec3{-3, 4, -1}}) {
      const eng::Vec3 screen = camera.worldToScreenPoint(p);
      const eng::Vec3 ndc = throughMatrices(camera, aspect, p);
      // Turns pixels 0 to 1080 into -1 to 1, the range of device coordinates.
      EXPECT_NEAR(ndc.x, screen.x / 540 - 1, 1e-4f) << "ortho " << ortho;
      EXPECT_NEAR(ndc.y, screen.y / 960 - 1, 1e-4f) << "ortho " << ortho;
      EXPECT_GT(ndc.z, -1);  // between the clip planes
      EXPECT_LT(ndc.z, 1);
      expectNear(camera.screenToWorldPoint(screen), p, 1e-3f);
    }
  }
}

// The same answers from the scene walk and from the world's list of cameras.
TEST(CameraMain, IsTheFirstActiveEnabledTaggedOrMarkedCameraInSceneOrder) {
  for (bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "with the Cameras module" : "walking the scene");
    eng::World world;
    if (listed) world.addModule(std::make_unique<eng::Cameras>());
    auto& first = world.createObject("First");
    auto& camera = world.createObject("Main Camera", &first).addComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(world), nullptr);  // not tagged yet
    auto& marked = world.createObject("Other").addComponent<eng::Camera>();
    marked.markedMain = true;
    EXPECT_EQ(eng::Camera::main(world), &marked);
    camera.object().setTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(world), &camera) << "both are main: the one earlier in the scene";
    camera.setEnabled(false);
    EXPECT_EQ(eng::Camera::main(world), &marked);
    marked.object().setActive(false);
    EXPECT_EQ(eng::Camera::main(world), nullptr);
    // Enabled again first, so that the empty answer below comes from the destruction and not from
    // the switch.
    camera.setEnabled(true);
    world.destroy(camera.object());
    world.tick(1.0f / 60);
    EXPECT_EQ(eng::Camera::main(world), nullptr) << "a destroyed camera is gone from the list";
  }
}

}  // namespace
