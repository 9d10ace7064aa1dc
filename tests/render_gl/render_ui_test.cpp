// The UI drawn on screen: canvases stack by sort order, gauges fill as a
// sector or from the left, round pictures leave their corners clear, framed
// buttons are rounded, outlined and sink onto their lip, and text lands where
// its alignment says, with its outline round its strokes.
#ifdef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/presentation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/render_gl/picture.h"
#include "tests/render_gl/scene_fixture.h"

namespace render_gl::testing {
namespace {

using eng::Color;

// Draws canvases holding images or text over the bare scene's black background and checks pixels
// or counts of pixels in the result. UiScene adds two builders to BareScene: canvas makes a root
// with a sort order, and image hangs a picture under it that stretches over the whole parent, so
// expected positions are plain fractions of the screen. Pixel rows count from the bottom, so a
// larger y is higher up. The builders return references into the world, which lets a test change a
// fill and draw the same scene again.
struct UiScene : BareScene {
  eng::Object& canvas(int sortOrder) {
    eng::Object& o = world.createObject("Canvas");
    o.addComponent<eng::ui::Canvas>().sortOrder = sortOrder;
    return o;
  }
  // Fills its parent.
  eng::ui::Image& image(eng::Object& parent, Color color) {
    eng::Object& o = world.createObject("Image", &parent);
    auto& rt = o.addComponent<eng::ui::RectTransform>();
    // Anchors at opposite corners of the parent with a size delta of zero make the rectangle
    // exactly the parent's size, whatever the screen's dimensions.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    auto& img = o.addComponent<eng::ui::Image>();
    img.color = color;
    return img;
  }
};

class UiRenderTest : public GlTest {};

TEST_F(UiRenderTest, HigherSortOrderCanvasesDrawInFrontWhateverTheirPlace) {
  UiScene scene;
  // Red is created first but sorts higher. If creation order decided, the blue image made after it
  // would cover the centre.
  scene.image(scene.canvas(5), {1, 0, 0});
  scene.image(scene.canvas(0), {0, 0, 1});
  const eng::RgbImage image = draw(scene.world);
  EXPECT_TRUE(near(pixelAt(image, kWidth / 2, kHeight / 2), {1, 0, 0}, 0.01f));
}

TEST_F(UiRenderTest, RadialFillSweepsClockwiseFromTwelve) {
  UiScene scene;
  auto& gauge = scene.image(scene.canvas(0), {1, 1, 1});
  gauge.fillMethod = eng::ui::FillMethod::Radial;
  gauge.fillAmount = 0.25f;
  eng::RgbImage image = draw(scene.world);
  // The centres of the four screen quarters; y3 is in the upper half. A fill of 0.25 covers
  // exactly the quarter between twelve and three o'clock, so only (x3, y3) is lit.
  const int x1 = kWidth / 4, x3 = kWidth * 3 / 4, y1 = kHeight / 4, y3 = kHeight * 3 / 4;
  EXPECT_TRUE(near(pixelAt(image, x3, y3), {1, 1, 1}, 0.01f)) << "upper right";
  EXPECT_TRUE(near(pixelAt(image, x3, y1), {0, 0, 0}, 0.01f)) << "lower right";
  EXPECT_TRUE(near(pixelAt(image, x1, y1), {0, 0, 0}, 0.01f)) << "lower left";
  EXPECT_TRUE(near(pixelAt(image, x1, y3), {0, 0, 0}, 0.01f)) << "upper left";
  // 0.6 of a turn is 216 degrees: the right half is full and the sweep goes 36 degrees past six
  // o'clock into the lower left.
  gauge.fillAmount = 0.6f;
  image = draw(scene.world);
  EXPECT_TRUE(near(pixelAt(image, x3, y1), {1, 1, 1}, 0.01f));
  // Shifted mostly downwards from the quarter's centre, this point lies closer to the six o'clock
  // line, well inside those 36 degrees.
  EXPECT_TRUE(near(pixelAt(image, x1 - 20, y1 - 100), {1, 1, 1}, 0.01f)) << "just past half";
  EXPECT_TRUE(near(pixelAt(image, x1, y3), {0, 0, 0}, 0.01f));
}

TEST_F(UiRenderTest, RoundPicturesLeaveTheirCornersClear) {
  UiScene scene;
  auto& disk = scene.image(scene.canvas(0), {1, 0.5f, 0});
  disk.sprite = eng::ui::kRoundSprite;
  eng::RgbImage image = draw(scene.world);
  EXPECT_TRUE(near(pixelAt(image, kWidth / 2, kHeight / 2), disk.color, 0.01f)) << "the middle";
  // The picture fills the screen, so the ellipse touches the middle of each screen edge; samples a
  // few pixels inside those edges are still covered, while the corners are not.
  EXPECT_TRUE(near(pixelAt(image, kWidth / 2, kHeight - 4), disk.color, 0.01f)) << "the top of the ellipse";
  EXPECT_TRUE(near(pixelAt(image, 4, kHeight / 2), disk.color, 0.01f)) << "its left end";
  for (const auto& corner : {std::pair{6, 6}, std::pair{kWidth - 6, 6}, std::pair{6, kHeight - 6},
                             std::pair{kWidth - 6, kHeight - 6}})
    EXPECT_TRUE(near(pixelAt(image, corner.first, corner.second), {0, 0, 0}, 0.01f)) << "a corner";
  // A radial fill sweeps the round picture as a pie: a quarter is its upper right.
  disk.fillMethod = eng::ui::FillMethod::Radial;
  disk.fillAmount = 0.25f;
  image = draw(scene.world);
  // An eighth of the screen right of and above the centre is inside both the ellipse and the first
  // quarter; its mirror image on the left is inside the ellipse but not yet swept.
  EXPECT_TRUE(near(pixelAt(image, kWidth * 5 / 8, kHeight * 5 / 8), disk.color, 0.01f));
  EXPECT_TRUE(near(pixelAt(image, kWidth * 3 / 8, kHeight * 5 / 8), {0, 0, 0}, 0.01f));
  // This corner lies within the swept quarter, so only the round shape can keep it clear.
  EXPECT_TRUE(near(pixelAt(image, kWidth - 6, kHeight - 6), {0, 0, 0}, 0.01f)) << "its corner stays clear";
}

TEST_F(UiRenderTest, AFramedButtonIsRoundedOutlinedStandsOnItsLipAndSinksWhenPressed) {
  UiScene scene;
  auto& button = scene.image(scene.canvas(0), {0.2f, 0.6f, 1});
  // Canvas units are half pixels here: a 60 px radius, a 10 px outline, a 30 px lip.
  button.frame = {
      .radius = 120, .border = 20, .borderColor = {1, 1, 1, 1}, .depth = 60, .depthColor = {1, 0, 0, 1}};
  eng::RgbImage image = draw(scene.world);
  for (const auto& corner : {std::pair{3, 3}, std::pair{kWidth - 3, 3}, std::pair{3, kHeight - 3},
                             std::pair{kWidth - 3, kHeight - 3}})
    EXPECT_TRUE(near(pixelAt(image, corner.first, corner.second), {0, 0, 0}, 0.01f)) << "a rounded corner";
  EXPECT_TRUE(near(pixelAt(image, kWidth / 2, kHeight / 2), button.color, 0.01f)) << "the face";
  EXPECT_TRUE(near(pixelAt(image, 4, kHeight / 2), {1, 1, 1}, 0.01f)) << "the outline";
  EXPECT_TRUE(near(pixelAt(image, kWidth / 2, kHeight - 5), {1, 1, 1}, 0.01f)) << "the outline's top";
  EXPECT_TRUE(near(pixelAt(image, kWidth / 2, 25), {1, 0, 0}, 0.01f)) << "the lip under the face";

  // Pushed all the way down: the face covers its lip, darker, and the top comes down with it.
  button.object().addComponent<eng::ui::Presentation>().press = 1;
  image = draw(scene.world);
  const eng::Color pressed = pixelAt(image, kWidth / 2, 25);
  EXPECT_TRUE(near(pressed, {0.2f * 0.82f, 0.6f * 0.82f, 0.82f}, 0.02f));
  EXPECT_TRUE(near(pixelAt(image, kWidth / 2, kHeight - 12), {0, 0, 0}, 0.01f)) << "sunk by the lip's height";
}

TEST_F(UiRenderTest, HorizontalFillShowsTheLeftPartAndTintMultiplies) {
  UiScene scene;
  auto& bar = scene.image(scene.canvas(0), {1, 1, 1});
  // The fill method is left at its default, which this test expects to fill from the left. The
  // samples at 0.28 and 0.32 of the width lie just either side of the 0.3 edge.
  bar.fillAmount = 0.3f;
  // A white image times a green tint gives pure green, so a tint that was ignored would show as
  // white.
  bar.tint = {0, 1, 0, 1};
  const eng::RgbImage image = draw(scene.world);
  EXPECT_TRUE(near(pixelAt(image, static_cast<int>(kWidth * 0.28f), 100), {0, 1, 0}, 0.01f));
  EXPECT_TRUE(near(pixelAt(image, static_cast<int>(kWidth * 0.32f), 100), {0, 0, 0}, 0.01f));
}

TEST_F(UiRenderTest, TextIsDrawnCrispInItsColourWhereItsAlignmentPutsIt) {
  UiScene scene;
  // 200 units are 100 pixels on this screen (half the reference width).
  const auto& text = scene.screenLabel("HH", 200, {1, 1, 0}, eng::ui::Alignment::LowerRight);
  const eng::RgbImage image = draw(scene.world);
  const int lit = countNear(image, {kWidth - 200.0f, 0, 200, 150}, text.color, 0.02f);
  EXPECT_GT(lit, 2000) << "solid glyph strokes in the text colour at the lower right";
  EXPECT_EQ(countNear(image, {0, 200, kWidth, kHeight - 200.0f}, text.color, 0.3f), 0) << "nothing elsewhere";
  // Antialiased: edge pixels between the text colour and the background are few.
  const int between = countNear(image, {kWidth - 200.0f, 0, 200, 150}, {0.5f, 0.5f, 0}, 0.3f);
  EXPECT_LT(between, lit / 4);
  EXPECT_GT(between, 0);
}

TEST_F(UiRenderTest, AnOutlineRingsTheStrokesInItsColourAsWideAsItsShare) {
  UiScene scene;
  auto& text = scene.screenLabel("I", 200, {1, 1, 1});  // 100 pixels
  const Color red{1, 0, 0};
  const eng::ui::Rect middle{0, kHeight / 2.0f - 10, kWidth, 20};
  EXPECT_EQ(countNear(draw(scene.world), middle, red, 0.1f), 0);
  auto& outline = text.object().addComponent<eng::ui::Outline>();
  outline.effectColor = red;
  outline.width = 0.06f;  // 6 pixels on each side of the stroke
  const eng::RgbImage image = draw(scene.world);
  const int ring = countNear(image, middle, red, 0.1f);
  EXPECT_NEAR(ring, 2 * 6 * 20, 2 * 2 * 20) << "a band each side of the upright stroke, 20 rows high";
  EXPECT_GT(countNear(image, middle, text.color, 0.05f), 5 * 20)
      << "the stroke itself stays in the text colour";
}

}  // namespace
}  // namespace render_gl::testing
#endif
