// Contact points between boxes, and between a box and the floor plane.
#include "engine/physics/box_contacts.h"

#include <gtest/gtest.h>

namespace {

using eng::ContactGeometry;
using eng::Obb;
using eng::Quat;
using eng::Vec3;

// Takes half sizes: half {5, 0.5, 5} is a slab 10 wide and 1 high.
Obb box(Vec3 center, Vec3 half, Quat rotation = {}) {
  return Obb::fromPose(center, rotation, {1, 1, 1}, {}, half);
}

TEST(BoxContacts, FlatBoxOnBoxGivesFourPointsAtTheOverlapDepth) {
  // A turned bill sunk 1 cm into a wide slab, and the same pair the other way round.
  Obb slab = box({0, -0.5f, 0}, {5, 0.5f, 5});
  // The underside lies at 0.09 - 0.1 = -0.01, while the slab's top is at 0.
  Obb bill = box({0.3f, 0.09f, 0}, {0.8f, 0.1f, 0.4f}, Quat::euler({0, 25, 0}));
  for (bool swapped : {false, true}) {
    ContactGeometry g;
    ASSERT_TRUE(eng::collideBoxes(swapped ? bill : slab, swapped ? slab : bill, 0.02f, g));
    EXPECT_EQ(g.count, 4);
    EXPECT_NEAR(g.normal.y, swapped ? -1 : 1, 1e-5f) << "from the first box towards the second";
    for (int i = 0; i < g.count; ++i) {
      EXPECT_NEAR(g.separations[i], -0.01f, 1e-4f);
      EXPECT_NEAR(g.points[i].y, -0.005f, 1e-4f) << "halfway between the surfaces";
      // The whole bill lies over the slab, so the contacts are its four bottom corners. Each is
      // sqrt(0.8^2 + 0.4^2), about 0.894, from the bill's centre line, whatever the turn about y.
      EXPECT_NEAR(eng::distance(g.points[i], {0.3f, -0.005f, 0}), std::sqrt(0.8f * 0.8f + 0.4f * 0.4f),
                  1e-3f);
    }
  }
}

TEST(BoxContacts, CrossedEdgesTouchAtOnePoint) {
  // Two long bars, one turned 45 degrees about its length and lying across the other's top edge.
  Obb lower = box({0, 0, 0}, {2, 0.1f, 0.1f}, Quat::euler({45, 0, 0}));
  Obb upper = box({0, 0.27f, 0}, {0.1f, 0.1f, 2}, Quat::euler({0, 0, 45}));
  ContactGeometry g;
  ASSERT_TRUE(eng::collideBoxes(lower, upper, 0.02f, g));
  EXPECT_EQ(g.count, 1);
  EXPECT_NEAR(g.normal.y, 1, 1e-4f);
  // A 0.1 half size turned by 45 degrees reaches 0.1 * sqrt(2), about 0.141, so the two edges
  // together span 0.283. With centres 0.27 apart the separation is about -0.013.
  EXPECT_NEAR(g.separations[0], 0.27f - 2 * 0.1f * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(eng::distance(g.points[0], {0, 0.135f, 0}), 0, 1e-3f);
}

TEST(BoxContacts, GapsAndOverlaps) {
  Obb a = box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
  ContactGeometry g;
  // Unit cubes touch at a distance of 1, so these two gaps are 0.05 and 0.01 against a margin of
  // 0.02. boxesOverlap takes no margin and therefore rejects the second.
  EXPECT_FALSE(eng::collideBoxes(a, box({0, 1.05f, 0}, {0.5f, 0.5f, 0.5f}), 0.02f, g))
      << "gap beyond the margin";
  EXPECT_TRUE(eng::collideBoxes(a, box({0, 1.01f, 0}, {0.5f, 0.5f, 0.5f}), 0.02f, g))
      << "gap within the margin";
  EXPECT_FALSE(eng::boxesOverlap(a, box({0, 1.01f, 0}, {0.5f, 0.5f, 0.5f})));
  Quat diamond = Quat::euler({0, 0, 45});
  EXPECT_TRUE(eng::boxesOverlap(a, box({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, diamond)))
      << "a corner inside is enough";
  // The corner of a lies 0.707 along the diagonal, but the diamond's face only begins at 1.344 -
  // 0.5 = 0.844. An axis-aligned test would miss this gap, as the diamond's bounds start at 0.243
  // on both axes.
  EXPECT_FALSE(eng::boxesOverlap(a, box({0.95f, 0.95f, 0}, {0.5f, 0.5f, 0.5f}, diamond)))
      << "bounding boxes overlap, the boxes do not";
}

TEST(BoxContacts, BoxOnFloorPlaneUsesItsLowCorners) {
  ContactGeometry g;
  // Tilted by 10 degrees, one bottom edge sinks to about -0.08 while the other rises to about
  // 0.09, beyond the 0.02 margin. Only the two corners of the lower edge count.
  Obb tilted = box({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, Quat::euler({0, 0, 10}));
  ASSERT_TRUE(eng::collideBoxWithFloor(tilted, 0, 0.02f, g));
  EXPECT_EQ(g.count, 2) << "the lower edge";
  EXPECT_EQ(g.normal, Vec3::up());
  EXPECT_FALSE(eng::collideBoxWithFloor(box({0, 0.6f, 0}, {0.5f, 0.5f, 0.5f}), 0, 0.02f, g));
}

}  // namespace
