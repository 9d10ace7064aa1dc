// Building the UI batch: what is on screen is drawn in the canvases' order,
// shadows and outlines go under their graphic, and the screen's scale sizes everything.
#ifdef TALVERIN_HAVE_RENDER_GL
#include "render_gl/ui_pass.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/placement.h"
#include "engine/ui/presentation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "tests/render_gl/atlas_fixture.h"

namespace render_gl::testing {
namespace {

// Builds small canvases in a world of its own and checks the vertices the pass makes from them.
// The helpers stack up: canvas() gives a root, element() hangs a box under a parent, image() and
// halfClearA() put a graphic in it, and build() runs the pass and hands back its vertices. Each
// solid box or single letter gives four vertices, so index 4 starts the second quad drawn, and
// vector order is draw order. In a quad, vertex 0 is the lower-left corner and vertex 2 the
// upper-right.
class UiPassTest : public ::testing::Test {
 protected:
  eng::World world;
  UiPass pass{sharedAtlas()};

  // Half of the 1080 x 1920 layout in both directions, so one canvas unit is 0.5 pixel in every
  // expected position below.
  UiPassTest() { world.screen().setSize(540, 960); }
  eng::Object& canvas(int sortOrder) {
    eng::Object& o = world.createObject("Canvas");
    o.addComponent<eng::ui::Canvas>().sortOrder = sortOrder;
    return o;
  }
  // A box in canvas units, lower-left corner at (x, y).
  eng::Object& element(eng::Object& parent, float x, float y, float w, float h) {
    eng::Object& o = world.createObject("Element", &parent);
    auto& rt = o.addComponent<eng::ui::RectTransform>();
    // With both anchors and the pivot at the parent's lower-left corner, anchoredPosition is the
    // box's own lower-left corner and sizeDelta its full size. Other anchors would make both
    // depend on the parent's size.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return o;
  }
  eng::ui::Image& image(eng::Object& parent, eng::Color color, float x = 0, float y = 0, float w = 100,
                        float h = 100) {
    auto& img = element(parent, x, y, w, h).addComponent<eng::ui::Image>();
    img.color = color;
    return img;
  }
  // A half-transparent white "A", 100 units high, in a box at the lower left.
  eng::ui::Text& halfClearA() {
    auto& label = element(canvas(0), 0, 0, 1000, 300).addComponent<eng::ui::Text>();
    label.text = "A";
    label.fontSize = 100;
    label.color = {1, 1, 1, 0.5f};
    return label;
  }
  // Returns a reference to the batch's vertices, not a copy. A test that builds twice must copy
  // the values or read them again after the second build.
  const std::vector<UiVertex>& build() {
    pass.build(world);
    return pass.batch().vertices();
  }
};

// The canvases are created in the order 3, -1, 0, which differs from the sorted order -1, 0, 3, so
// drawing by creation would fail. The expected quads are green, blue, yellow, red.
TEST_F(UiPassTest, CanvasesDrawBySortOrderThenInHierarchyOrder) {
  eng::Object& top = canvas(3);
  eng::Object& bottom = canvas(-1);
  eng::Object& middle = canvas(0);
  image(top, {1, 0, 0, 1});
  image(bottom, {0, 1, 0, 1});
  eng::ui::Image& parent = image(middle, {0, 0, 1, 1});
  image(parent.object(), {1, 1, 0, 1});  // a child after its parent
  const auto& v = build();
  ASSERT_EQ(v.size(), 16u);
  EXPECT_EQ(v[0].color.g, 255);
  EXPECT_EQ(v[4].color.b, 255);
  EXPECT_EQ(v[8].color.r, 255);
  EXPECT_EQ(v[8].color.g, 255);
  EXPECT_EQ(v[12].color.r, 255);
  // Yellow and red both have full red, so the missing green is what tells the top canvas's quad
  // from the child's.
  EXPECT_EQ(v[12].color.g, 0);
}

TEST_F(UiPassTest, HiddenDisabledAndClearGraphicsAreLeftOut) {
  eng::Object& c = canvas(0);
  image(c, {1, 1, 1, 1}).object().setActive(false);
  image(c, {1, 1, 1, 1}).setEnabled(false);
  image(c, {1, 1, 1, 0});
  image(c, {1, 1, 1, 1}).fillAmount = 0;
  auto& label = element(c, 0, 0, 100, 100).addComponent<eng::ui::Text>();
  label.text = "";
  eng::Object& off = canvas(1);
  image(off, {1, 1, 1, 1});
  off.getComponent<eng::ui::Canvas>()->setEnabled(false);
  // An image whose object has no canvas above it has nothing to be drawn on.
  image(world.createObject("NoCanvas"), {1, 1, 1, 1});
  EXPECT_TRUE(build().empty());
}

TEST_F(UiPassTest, PlacesInScreenPixelsThroughTheCanvasScale) {
  eng::Object& c = canvas(0);
  image(c, {1, 1, 1, 1}, 100, 200, 300, 400);  // canvas units of the 1080 x 1920 layout
  const auto& v = build();
  ASSERT_EQ(v.size(), 4u);
  // The box runs from (100, 200) to (400, 600) in canvas units, and half of that is (50, 100) to
  // (200, 300).
  EXPECT_FLOAT_EQ(v[0].x, 50);
  EXPECT_FLOAT_EQ(v[0].y, 100);
  EXPECT_FLOAT_EQ(v[2].x, 200);
  EXPECT_FLOAT_EQ(v[2].y, 300);
  EXPECT_FLOAT_EQ(v[0].u, sharedAtlas().solidU()) << "solid quads read the atlas's full block";
}

// A Presentation scales and fades what it and its children draw about its own centre, an
// outer one over the inner ones; where the elements lie is left alone.
TEST_F(UiPassTest, PresentationScalesAndFadesTheElementAndItsChildren) {
  eng::Object& c = canvas(0);
  eng::ui::Image& panel = image(c, {1, 1, 1, 1}, 100, 200, 400, 400);  // screen (50, 100) to (250, 300)
  eng::ui::Image& child =
      image(panel.object(), {1, 0, 0, 1}, 0, 0, 100, 100);  // screen (50, 100) to (100, 150)
  auto& look = panel.object().addComponent<eng::ui::Presentation>();
  look.scale = 0.5f;
  look.alpha = 0.5f;
  // A copy, since the pass is built again further down.
  auto v = build();
  ASSERT_EQ(v.size(), 8u);
  // 150 + 0.5 * (50 - 150) = 100, and for the height 200 + 0.5 * (100 - 200) = 150.
  EXPECT_FLOAT_EQ(v[0].x, 100);  // about the panel's centre (150, 200)
  EXPECT_FLOAT_EQ(v[0].y, 150);
  EXPECT_FLOAT_EQ(v[2].x, 200);
  EXPECT_FLOAT_EQ(v[2].y, 250);
  EXPECT_FLOAT_EQ(v[4].x, 100) << "the child goes with the panel";
  EXPECT_FLOAT_EQ(v[6].x, 125);
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(v[0].color.a, 128);
  EXPECT_EQ(v[4].color.a, 128);
  EXPECT_EQ(eng::ui::screenRect(child.object()).x, 50) << "the placement is unchanged";

  child.object().addComponent<eng::ui::Presentation>().scale = 2;  // about (75, 125) first
  v = build();
  // The child's own scale moves its corner from (50, 100) to (25, 75). The panel's then gives 150
  // + 0.5 * (25 - 150) = 87.5 and 200 + 0.5 * (75 - 200) = 137.5. Its own Presentation leaves
  // alpha at the default, so the panel's fade stays as it was.
  EXPECT_FLOAT_EQ(v[4].x, 87.5f);
  EXPECT_FLOAT_EQ(v[4].y, 137.5f);
  EXPECT_EQ(v[4].color.a, 128);
}

TEST_F(UiPassTest, ShadowsGoUnderTheirGraphicMovedByTheirDistance) {
  auto& label = halfClearA();
  auto& shadow = label.object().addComponent<eng::ui::Shadow>();
  shadow.effectColor = {0, 0, 0, 0.8f};
  shadow.effectDistance = {6, -4};
  const auto& v = build();
  ASSERT_EQ(v.size(), 8u);
  EXPECT_EQ(v[0].color.r, 0);
  // 0.8 of the shadow times 0.5 of the text is 0.4, and 0.4 * 255 = 102.
  EXPECT_EQ(v[0].color.a, 102) << "the shadow takes the text's transparency too";
  EXPECT_EQ(v[4].color.r, 255);
  EXPECT_FLOAT_EQ(v[0].x - v[4].x, 3) << "canvas units times the screen's scale";
  EXPECT_FLOAT_EQ(v[0].y - v[4].y, -2);
  EXPECT_GT(v[4].softness, v[0].softness * 0.99f);
}

TEST_F(UiPassTest, AnOutlineGoesBetweenTheShadowAndTheTextWithAThickerEdge) {
  auto& label = halfClearA();
  label.object().addComponent<eng::ui::Shadow>();
  auto& outline = label.object().addComponent<eng::ui::Outline>();
  outline.effectColor = {0, 0, 1, 1};
  const auto& v = build();
  // One letter drawn three times: vertices 0 to 3 are the shadow, 4 to 7 the outline, 8 to 11 the
  // text.
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[4].color.b, 255);
  EXPECT_EQ(v[4].color.a, 128) << "the outline takes the text's transparency";
  // The edge is the field value where the shape ends, so a lower value lets the shape reach
  // further out from the glyph.
  EXPECT_LT(v[4].edge, v[8].edge);
  EXPECT_FLOAT_EQ(v[0].edge, v[4].edge) << "the shadow has the outlined shape";
  EXPECT_FLOAT_EQ(v[8].edge, FontAtlas::kEdge);
  ASSERT_EQ(pass.texts().size(), 1u);
  EXPECT_EQ(pass.texts()[0].firstVertex, 8u) << "the text's own glyphs, for tools";
  outline.width = 1;  // beyond the field's reach: drawn as far as it goes, the quads' margins unseen
  EXPECT_GT(build()[4].edge - build()[4].softness, 0);
}

TEST_F(UiPassTest, TextSoftnessFollowsItsSizeOnScreen) {
  eng::Object& c = canvas(0);
  auto& small = element(c, 0, 0, 1000, 300).addComponent<eng::ui::Text>();
  small.text = "A";
  small.fontSize = 30;
  auto& big = element(c, 0, 400, 1000, 300).addComponent<eng::ui::Text>();
  big.text = "A";
  big.fontSize = 120;
  const auto& v = build();
  ASSERT_EQ(v.size(), 8u);
  // Softness goes inversely with the size on screen: 120 / 30 = 4, so the small letter gets four
  // times the softness of the big one.
  EXPECT_NEAR(v[0].softness / v[4].softness, 4, 0.01f) << "the edge stays about a pixel wide";
}

}  // namespace
}  // namespace render_gl::testing
#endif
