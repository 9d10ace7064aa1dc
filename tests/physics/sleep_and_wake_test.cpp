// Bodies at rest sleep, and wake when something changes under or around them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "tests/physics/physics_scene.h"

namespace {

using eng::Vec3;
using physics_test::Scene;

// A bill resting on a static shelf above the floor plane, asleep.
struct ShelfScene {
  // Must stay the first member: the two references below are initialised from it in declaration
  // order.
  Scene s;
  // The shelf's top is at 0.5 + 1 / 2 = 1.0. The bill is 0.2 thick, so from 1.2 it drops 0.1 and
  // rests with its centre at 1.1.
  eng::Object& shelf = s.box("shelf", {0, 0.5f, 0}, {3, 1, 3});
  eng::Rigidbody& bill = s.body("bill", {0, 1.2f, 0}, {1.6f, 0.2f, 0.8f});
  ShelfScene() {
    s.physics.floorY = 0.0f;
    // Two seconds settle the bill, so tests start from a sleeper; the floor height is set before
    // the first step.
    s.run(2);
  }
};

TEST(SleepAndWake, RestingBodySleepsOnItsSupport) {
  ShelfScene t;
  EXPECT_TRUE(t.bill.isSleeping());
  EXPECT_NEAR(t.bill.object().position().y, 1.1f, 0.01f);
}

TEST(SleepAndWake, LosingTheSupportWakesTheSleeper) {
  // A fresh scene for each way, since the bill ends on the floor: the shelf is destroyed,
  // deactivated, or turned into a trigger, which no longer holds bodies up.
  for (int way = 0; way < 3; ++way) {
    ShelfScene t;
    if (way == 0) t.s.world.destroy(t.shelf);
    if (way == 1) t.shelf.setActive(false);
    if (way == 2) t.shelf.getComponent<eng::BoxCollider>()->isTrigger = true;
    t.s.run(1.5f);
    EXPECT_NEAR(t.bill.object().position().y, 0.1f, 0.02f) << "way " << way << ": fell to the floor";
  }
}

// Removals in one frame are settled together at the next step: the top bill of a
// sleeping pair falls when the bill under it goes, or that bill and the shelf.
TEST(SleepAndWake, RemovingBodiesUnderASleeperInOneFrameWakesIt) {
  for (bool shelfToo : {false, true}) {
    ShelfScene t;
    // Dropped from 1.4, it rests on the bill at 1.2 + 0.1 = 1.3, so both expected heights below
    // differ from where it slept.
    eng::Rigidbody& top = t.s.body("top", {0, 1.4f, 0}, {1.6f, 0.2f, 0.8f});
    t.s.run(2);
    ASSERT_TRUE(top.isSleeping());
    t.s.world.destroy(t.bill.object());
    if (shelfToo) t.s.world.destroy(t.shelf);
    t.s.run(1.5f);
    EXPECT_NEAR(top.object().position().y, shelfToo ? 0.1f : 1.1f, 0.02f)
        << (shelfToo ? "to the floor" : "to the shelf");
  }
}

TEST(SleepAndWake, CodeMovingTheSleeperOrItsSupportWakesIt) {
  ShelfScene teleported;
  // At x = 5 the bill is clear of the shelf, which ends at 1.5. A body left asleep would hang at y
  // = 3.
  teleported.bill.object().setPosition({5, 3, 0});
  teleported.s.run(1.5f);
  EXPECT_NEAR(teleported.bill.object().position().y, 0.1f, 0.02f);

  ShelfScene lowered;
  lowered.shelf.setPosition({0, 0.2f, 0});
  lowered.s.run(1.5f);
  EXPECT_NEAR(lowered.bill.object().position().y, 0.8f, 0.02f);
}

TEST(SleepAndWake, LandingOnASleepingPileWakesItAndItSleepsAgain) {
  Scene s;
  s.physics.floorY = 0.0f;
  eng::Rigidbody& bottom = s.body("bottom", {0, 0.1f, 0}, {1.6f, 0.2f, 0.8f});
  s.body("middle", {0, 0.3f, 0}, {1.6f, 0.2f, 0.8f});
  s.run(2);
  ASSERT_EQ(s.physics.awakeBodyCount(), 0u);
  s.body("dropped", {0.3f, 2, 0}, {1.6f, 0.2f, 0.8f});
  bool pileWoke = false;
  for (int frame = 0; frame < 60; ++frame) {
    s.world.tick(physics_test::kFrame);
    // Sampled after each frame, because the pile may be asleep again by the end. The dropped bill
    // comes down on the middle one, so the bottom one waking shows that the wake travels through
    // the stack.
    pileWoke |= !bottom.isSleeping();
  }
  EXPECT_TRUE(pileWoke);
  s.run(3);
  EXPECT_EQ(s.physics.awakeBodyCount(), 0u);
}

TEST(SleepAndWake, CopiesOfATemplateSimulateOnTheirOwn) {
  Scene s;
  s.physics.floorY = 0.0f;
  eng::Object& bill = s.world.createTemplate("bill");
  bill.addComponent<eng::BoxCollider>().size = {1.6f, 0.2f, 0.8f};
  bill.addComponent<eng::Rigidbody>();
  eng::Object& a = s.world.instantiate(bill, Vec3{0, 1, 0}, eng::Quat{});
  eng::Object& b = s.world.instantiate(bill, Vec3{4, 3, 0}, eng::Quat{});
  // Two copies and their template give two bodies: the template itself is not simulated.
  EXPECT_EQ(s.physics.bodyCount(), 2u);
  b.getComponent<eng::Rigidbody>()->addForce({0, 0, 2}, eng::ForceMode::VelocityChange);
  s.run(2);
  EXPECT_NEAR(a.position().y, 0.1f, 0.02f);
  EXPECT_NEAR(b.position().y, 0.1f, 0.02f);
  EXPECT_NEAR(a.position().z, 0, 1e-3f);
  EXPECT_GT(b.position().z, 0.5f);
}

TEST(SleepAndWake, MeshColliderRestsOnItsBounds) {
  Scene s;
  s.physics.floorY = 0.0f;
  auto vertices = std::make_shared<std::vector<Vec3>>();
  for (float x : {-0.8f, 0.8f})
    for (float y : {0.0f, 0.2f})
      for (float z : {-0.4f, 0.4f}) vertices->push_back({x, y, z});  // a bill modelled from its bottom face
  eng::Object& o = s.world.createObject("bill");
  o.setPosition({0, 1, 0});
  o.addComponent<eng::MeshCollider>().setSharedMesh(vertices);
  o.addComponent<eng::Rigidbody>();
  s.run(2);
  // The origin lies in the bottom face, so the bill rests with y = 0; bounds centred on the origin
  // would leave it at 0.1.
  EXPECT_NEAR(o.position().y, 0.0f, 0.01f);
  EXPECT_TRUE(o.getComponent<eng::Rigidbody>()->isSleeping());
}

TEST(SleepAndWake, InterpolatedBodyMovesEveryFrame) {
  // Frames of 1/60 s and steps of 1/50 s: without blending, every sixth frame repeats a pose.
  Scene s;
  eng::Rigidbody& b = s.body("b", {}, {1, 1, 1});
  b.useGravity = false;
  b.interpolate = true;
  b.setVelocity({1, 0, 0});
  s.run(0.1f);
  for (int frame = 0; frame < 30; ++frame) {
    float before = b.object().position().x;
    s.world.tick(physics_test::kFrame);
    // At 1 m/s a frame should move 1/60 = 0.0167 m. Unblended, a frame moves 0.02 or 0; the 0.004
    // tolerance lets 0.02 through but fails the repeated pose.
    EXPECT_NEAR(b.object().position().x - before, physics_test::kFrame, 0.004f) << "frame " << frame;
  }
  EXPECT_NEAR(b.object().position().x, 0.6f - 0.02f, 0.021f) << "lags the simulation by at most a step";
}

}  // namespace
