/*
 * Drives a trail through a real world by setting the object's position and ticking 0.02 s at a
 * time, then reads the points left behind. Every age in the tests is therefore a count of ticks
 * measured against the 0.1 s lifetime.
 */
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

class TrailTest : public ::testing::Test {
 protected:
  TrailTest() : trail(world.createObject("blade").addComponent<eng::TrailRenderer>()) {
    trail.time = 0.1f;
    trail.minVertexDistance = 0.5f;
  }
  void moveAndTick(float y) {
    trail.object().setPosition({0, y, 0});
    world.tick(0.02f);
  }
  // Declared before trail, because the constructor binds trail to a component created in this
  // world.
  eng::World world;
  eng::TrailRenderer& trail;
};

TEST_F(TrailTest, LaysPointsAsTheObjectMovesAndForgetsOldOnes) {
  moveAndTick(0);
  moveAndTick(0.2f);  // too close to the last point
  moveAndTick(1);
  ASSERT_EQ(trail.points().size(), 2u);
  EXPECT_EQ(trail.points().back().position, (eng::Vec3{0, 1, 0}));
  EXPECT_LT(trail.widthAt(trail.points().front()), trail.widthAt(trail.points().back()));
  EXPECT_LT(trail.colorAt(trail.points().front()).a, 1);
  // The points were laid on ticks 1 and 3; after tick 7 they are about 0.12 s and 0.08 s old,
  // either side of 0.1.
  for (int i = 0; i < 4; ++i) world.tick(0.02f);
  ASSERT_EQ(trail.points().size(), 1u);  // the first point has aged out
  EXPECT_EQ(trail.points().front().position, (eng::Vec3{0, 1, 0}));
}

TEST_F(TrailTest, StopsLayingWhenNotEmittingAndACopyStartsEmpty) {
  moveAndTick(0);
  moveAndTick(1);
  eng::Object& copy = world.instantiate(trail.object());
  EXPECT_TRUE(copy.getComponent<eng::TrailRenderer>()->points().empty());
  trail.emitting = false;
  moveAndTick(2);
  EXPECT_EQ(trail.points().size(), 2u);
  for (int i = 0; i < 6; ++i) world.tick(0.02f);
  EXPECT_TRUE(trail.points().empty());
}

}  // namespace
