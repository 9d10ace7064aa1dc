// A window wider than 3:4 shows the game in a centred 3:4 column: the
// column's size and place for window shapes, and the renderer drawing only there
// with the bars around it black.
#ifdef TALVERIN_HAVE_DESKTOP
#include "frontends/desktop/lib/game_column.h"

#include <gtest/gtest.h>

#include "tests/render_gl/gl_fixture.h"

namespace render_gl::testing {
namespace {

TEST(GameColumn, WiderThanThreeByFourIsCentredNarrowerKeepsTheWindow) {
  struct Case {
    int w, h;
    desktop::GameArea area;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},       // 9:16: the whole window
      {400, 960, {0, 0, 400, 960}},       // narrower: the whole window
      {960, 1280, {0, 0, 960, 1280}},     // exactly 3:4
      {1280, 720, {370, 0, 540, 720}},    // landscape
      {1280, 1280, {160, 0, 960, 1280}},  // square
      {0, 0, {0, 0, 1, 1}},               // minimised: never an empty area
  };
  for (const Case& c : cases) {
    const desktop::GameArea a = desktop::gameColumn(c.w, c.h);
    EXPECT_EQ(a.x, c.area.x) << c.w << "x" << c.h;
    EXPECT_EQ(a.y, c.area.y) << c.w << "x" << c.h;
    EXPECT_EQ(a.width, c.area.width) << c.w << "x" << c.h;
    EXPECT_EQ(a.height, c.area.height) << c.w << "x" << c.h;
  }
}

class GameColumnDraw : public GlTest {};

TEST_F(GameColumnDraw, DrawsOnlyInTheColumnAndClearsTheBarsBlack) {
  eng::World world;
  constexpr int kColumn = kWidth / 2, kLeft = kWidth / 4;
  world.screen().setSize(kColumn, kHeight);
  renderer_->setOrigin(kLeft, 0);
  renderer_->render(world, kColumn, kHeight);
  renderer_->setOrigin(0, 0);
  eng::RgbImage frame{kWidth, kHeight, {}};
  ASSERT_TRUE(renderer_->readPixels(kWidth, kHeight, frame.rgb));
  for (int x : {0, kLeft - 1, kLeft + kColumn, kWidth - 1}) {
    const std::uint8_t* p = frame.pixel(x, kHeight / 2);
    EXPECT_EQ(p[0] + p[1] + p[2], 0) << "bar pixel at x " << x;
  }
  for (int x : {kLeft, kLeft + kColumn / 2, kLeft + kColumn - 1}) {
    const std::uint8_t* p = frame.pixel(x, kHeight / 2);
    EXPECT_GT(p[0] + p[1] + p[2], 0) << "column pixel at x " << x;
  }
}

}  // namespace
}  // namespace render_gl::testing
#endif
