// Gauge fills: the horizontal fill keeps the left part, the radial fill is a
// clockwise sector from twelve o'clock bounded by the rectangle, and a round
// picture's fill is the same sector of the ellipse inside the rectangle.
#ifdef TALVERIN_HAVE_RENDER_GL
#include "render_gl/fill_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace render_gl {
namespace {

using eng::Vec2;
using eng::ui::Rect;

// Signed area of the fan: negative when it runs clockwise (y up).
float fanArea(const std::vector<Vec2>& fan) {
  // Sums the cross products of neighbouring spokes from fan[0], each twice a triangle's signed
  // area. For (0,0), (0,1), (1,0) that is 0*0 - 1*1 = -1, so the area is -0.5. Writing the bound
  // as i + 1 < size keeps an empty fan from underflowing and gives 0.
  float twice = 0;
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

bool onEdge(const Rect& r, Vec2 p) {
  const float e = 1e-3f;
  // Both tests are needed: on a 100 by 100 square at the origin, (100, 500) matches the right
  // side's x but lies far outside.
  const bool inside =
      p.x >= r.x - e && p.x <= r.x + r.width + e && p.y >= r.y - e && p.y <= r.y + r.height + e;
  const bool edge = std::fabs(p.x - r.x) < e || std::fabs(p.x - r.x - r.width) < e ||
                    std::fabs(p.y - r.y) < e || std::fabs(p.y - r.y - r.height) < e;
  return inside && edge;
}

TEST(FillGeometry, HorizontalFillKeepsTheLeftPart) {
  const Rect r{10, 20, 200, 40};
  EXPECT_EQ(horizontalFill(r, 0.25f), (Rect{10, 20, 50, 40}));
  // Fractions outside 0..1 are clamped: 1.5 gives the whole rectangle and -1 a width of 0.
  EXPECT_EQ(horizontalFill(r, 1.5f), r);
  EXPECT_EQ(horizontalFill(r, -1).width, 0);
}

TEST(FillGeometry, RadialFillSweepsClockwiseFromTheTopAlongTheEdge) {
  const Rect square{0, 0, 100, 100};
  // Neither square nor at the origin, so a fan that assumed corners at 45 degrees or a centre at
  // (50, 50) would fail here.
  const Rect wide{-50, 10, 300, 80};
  std::vector<Vec2> fan;
  for (const Rect& r : {square, wide}) {
    const float area = r.width * r.height;
    radialFillFan(r, 0.5f, fan);
    EXPECT_NEAR(fanArea(fan), -area / 2, area * 1e-4f) << "half a turn is the right half, clockwise";
    // Starts at 1 because fan[0] is the centre, which is not on the edge.
    for (std::size_t i = 1; i < fan.size(); ++i) EXPECT_TRUE(onEdge(r, fan[i])) << i;
    EXPECT_NEAR(fan[1].x, r.center().x, 1e-3f);
    EXPECT_NEAR(fan[1].y, r.y + r.height, 1e-3f) << "starts at twelve o'clock";
    EXPECT_NEAR(fan.back().y, r.y, 1e-3f) << "ends at six o'clock";
    radialFillFan(r, 1, fan);
    EXPECT_NEAR(fanArea(fan), -area, area * 1e-4f) << "a full turn covers the whole rectangle";
  }
  radialFillFan(square, 0.25f, fan);
  // A quarter is the 50 by 50 upper-right part. Leaving out the corner (100, 100) would cut it to
  // a triangle of 1250.
  EXPECT_NEAR(fanArea(fan), -2500, 0.5f);
  EXPECT_NEAR(fan.back().x, 100, 1e-3f) << "a quarter ends at three o'clock";
  EXPECT_NEAR(fan.back().y, 50, 1e-3f);
  radialFillFan(square, 0.125f, fan);
  EXPECT_NEAR(fanArea(fan), -1250, 0.5f) << "an eighth reaches the upper-right corner";
  // The vector still holds the previous fan, so a zero fill has to clear it, not just add nothing.
  radialFillFan(square, 0, fan);
  EXPECT_TRUE(fan.empty());
}

TEST(FillGeometry, RoundFillSweepsTheInscribedEllipse) {
  const Rect wide{-50, 10, 300, 80};
  // The half axes are 300 / 2 = 150 and 80 / 2 = 40.
  const float ellipse = eng::kPi * 150 * 40;
  std::vector<Vec2> fan;
  roundFillFan(wide, 1, 48, fan);
  ASSERT_EQ(fan.size(), 50u) << "the centre, one point per segment and the end";
  // The 48 straight segments lie inside the curve and cover about 0.3% less than the true ellipse,
  // which the 1% tolerance allows for.
  EXPECT_NEAR(fanArea(fan), -ellipse, ellipse * 0.01f) << "a full turn covers the ellipse, clockwise";
  for (std::size_t i = 1; i < fan.size(); ++i) {
    // Dividing by the half axes maps the ellipse to the unit circle, where the squared distance
    // must be 1.
    const float dx = (fan[i].x - wide.center().x) / 150, dy = (fan[i].y - wide.center().y) / 40;
    EXPECT_NEAR(dx * dx + dy * dy, 1, 1e-4f) << "point " << i << " lies on the ellipse";
  }
  EXPECT_NEAR(fan[1].x, wide.center().x, 1e-3f);
  EXPECT_NEAR(fan[1].y, wide.y + wide.height, 1e-3f) << "starts at twelve o'clock";
  roundFillFan(wide, 0.25f, 48, fan);
  EXPECT_NEAR(fanArea(fan), -ellipse / 4, ellipse * 0.01f);
  EXPECT_NEAR(fan.back().x, wide.x + wide.width, 1e-3f) << "a quarter ends at three o'clock";
  EXPECT_NEAR(fan.back().y, wide.center().y, 1e-3f);
  roundFillFan(wide, 0, 48, fan);
  EXPECT_TRUE(fan.empty());
}

}  // namespace
}  // namespace render_gl
#endif
