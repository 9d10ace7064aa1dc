/*
 * Checks where anchors, pivots, offsets and the canvas scale put UI elements on screen, and how
 * taps, grids, button tints and slider fills behave on top of that. The tests build elements under
 * the fixture's canvas, change the screen size, scale or a component setting, and compare
 * screenRect with rectangles worked out by hand from the lower left. Placement is read straight
 * after such a change with no frame in between. The grid test instead runs a frame or calls layout
 * first, because the grid has to position its cells before they can be measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/grid_layout.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"
#include "tests/ui/ui_fixture.h"

namespace eng::ui {
namespace {

using testing::UiTest;

// Compares the fields one by one within a hundredth of a pixel, so rounding in scaled layouts
// passes and a failure shows which field is off. The label tells which element it belongs to.
void expectRect(const Rect& got, const Rect& want, const char* what) {
  constexpr float kEps = 0.01f;
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
  EXPECT_NEAR(got.width, want.width, kEps) << what;
  EXPECT_NEAR(got.height, want.height, kEps) << what;
}

class UiLayoutTest : public UiTest {
 protected:
  // A null parent puts the element directly on the fixture's canvas. The position offsets the
  // pivot from the anchors, and the size is added to the span between them, so a negative size on
  // stretched anchors makes margins: -40 across 1080 units leaves 1040.
  RectTransform& element(const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                         Vec2 size, Object* parent = nullptr) {
    auto& rt = world.createObject(name, parent ? parent : &canvasObject).addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
  }
};

// The cases imply a reference size of 1080 x 1920: match 0 gives the width ratio and match 1 the
// height ratio. A match of 0.5 gives their geometric mean, so ratios of 1 and 1.21875 yield about
// 1.104 rather than the average 1.109.
TEST_F(UiLayoutTest, CanvasScaleFollowsTheWidthOrHeightMatch) {
  struct Case {
    int width, height;
    float match, scale;
  };
  const Case cases[] = {
      {1080, 1920, 0, 1},
      {1080, 1920, 1, 1},
      {1080, 2340, 0, 1},
      {1080, 2340, 1, 2340.0f / 1920},
      {1080, 2340, 0.5f, std::sqrt(2340.0f / 1920)},
      {720, 1280, 0, 720.0f / 1080},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.setSize(c.width, c.height);
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(screen), c.scale, 1e-5f)
        << c.width << "x" << c.height << " match " << c.match;
  }
}

TEST_F(UiLayoutTest, AnchoredElementsFollowTheirEdgesOnTallerScreens) {
  auto& topBar = element("TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 150});
  auto& play = element("Play", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 120});
  auto& centre = element("Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  struct Case {
    int height;
    float match;
    Rect topBar, play, centre;
  };
  // At this scale the canvas is 1080 / s, about 886 units wide. The top bar takes that less 40
  // units, which is 1080 - 40 * s pixels, and its lower edge lies 20 + 150 units below the top,
  // hence 170 * s.
  const float s = 2340.0f / 1920;  // height match on the tall screen
  const Case cases[] = {
      {1920, 0, {20, 1750, 1040, 150}, {390, 100, 300, 120}, {340, 860, 400, 200}},
      {2340, 0, {20, 2170, 1040, 150}, {390, 100, 300, 120}, {340, 1070, 400, 200}},
      {2340,
       1,
       {20 * s, 2340 - 170 * s, 1080 - 40 * s, 150 * s},
       {540 - 150 * s, 100 * s, 300 * s, 120 * s},
       {540 - 200 * s, 1170 - 100 * s, 400 * s, 200 * s}},
  };
  for (const Case& c : cases) {
    world.screen().setSize(1080, c.height);
    canvas.matchWidthOrHeight = c.match;
    expectRect(screenRect(topBar.object()), c.topBar, "top bar");
    expectRect(screenRect(play.object()), c.play, "play");
    expectRect(screenRect(centre.object()), c.centre, "centre");
  }
}

// The inset's size of -20 leaves 10 units on each side of the panel, so it starts at 110, 210. Its
// upper right corner is at 490, 490, and the 50 x 40 badge hangs from there at 440, 450.
TEST_F(UiLayoutTest, ChildrenLayOutInTheirParentsRectangleWithItsScale) {
  auto& panel = element("Panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
  auto& inset = element("Inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, &panel.object());
  auto& badge = element("Badge", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 40}, &inset.object());
  Object& plain = world.createObject("Plain", &badge.object());  // no RectTransform: fills its parent
  expectRect(screenRect(inset.object()), {110, 210, 380, 280}, "inset");
  expectRect(screenRect(badge.object()), {440, 450, 50, 40}, "badge");
  expectRect(screenRect(plain), {440, 450, 50, 40}, "plain");

  // Scaling the panel about its lower-left pivot scales everything in it, margins included.
  panel.object().setLocalScale({2, 0.5f, 1});
  expectRect(screenRect(inset.object()), {120, 205, 760, 140}, "scaled inset");
  expectRect(screenRect(badge.object()), {780, 325, 100, 20}, "badge in scaled panel");
  // The badge has no scale of its own; this is the panel's scale passed down through the inset.
  EXPECT_EQ(placementOf(badge.object()).scale, Vec2(2, 0.5f));
  // A centred pivot scales about the centre.
  inset.object().setLocalScale({0.5f, 0.5f, 1});
  expectRect(screenRect(inset.object()), {310, 240, 380, 70}, "inset scaled about its centre");

  // Off every canvas, placement is plain screen pixels.
  EXPECT_EQ(placementOf(world.createObject("Loose")).root, nullptr);
}

// The button is pinned to the upper right corner. At scale 1 it covers y 1800 to 1900 on a
// 1920-pixel screen but 2220 to 2320 on this one, so the first tap must miss and the second must
// hit.
TEST_F(UiLayoutTest, TapsHitButtonsWhereTheTallScreenPutsThem) {
  world.screen().setSize(1080, 2340);
  Object& o = world.createObject("Settings", &canvasObject);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
  rt.anchoredPosition = {-20, -20};
  rt.sizeDelta = {100, 100};
  int& clicks = countClicks(o.addComponent<Button>());
  tap(1000, 1840);  // where it would be on a 1920-pixel screen
  EXPECT_EQ(clicks, 0);
  tap(1000, 2260);
  EXPECT_EQ(clicks, 1);
}

// The inactive second child takes no slot, so the third child moves up into column two and the row
// still holds three cells. Rows fill from the top: the first is at 300 - 50 = 250, the next at 250
// - 5 - 50 = 195.
TEST_F(UiLayoutTest, GridPlacesActiveChildrenRowByRow) {
  auto& gridRect = element("Grid", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300});
  auto& grid = gridRect.object().addComponent<GridLayout>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  grid.columns = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i)
    cells.push_back(&world.createObject("Cell", &gridRect.object()).addComponent<RectTransform>());
  cells[1]->object().setActive(false);
  cells[4]->pivot = {0, 1};  // the cell's own pivot does not move it
  frame();

  // The empty entry keeps the indices in step with the cells; the loop skips it because the
  // inactive child has no expected place.
  const std::vector<Rect> want = {{0, 250, 100, 50},   {},
                                  {110, 250, 100, 50}, {220, 250, 100, 50},
                                  {0, 195, 100, 50},   {110, 195, 100, 50}};
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (i != 1) expectRect(screenRect(cells[i]->object()), want[i], "upper left");

  grid.childAlignment = Alignment::MiddleCenter;
  // Three cells with gaps take 320 units, and a fourth would need 430.
  grid.columns = 0;  // as many as fit 400 units: 3
  grid.layout();
  // Two rows of 3 and 2 cells take 320 x 105, centred in 400 x 300.
  expectRect(screenRect(cells[0]->object()), {40, 152.5f, 100, 50}, "centred first");
  // The block is centred as a whole, not row by row. The short last row starts at the block's left
  // edge of 40, so its second cell is at 40 + 110 = 150.
  expectRect(screenRect(cells[5]->object()), {150, 97.5f, 100, 50}, "centred last");
}

// The displayed colour is the image's colour times the tint, channel by channel: red 0.5 * 0.5 =
// 0.25 when disabled. The image's own colour stays untouched, so enabling the button with a white
// tint brings it back exactly.
TEST_F(UiLayoutTest, ButtonTintsItsImageByState) {
  Button& button = addButton("B", 0, 0, 10, 10);
  Image& image = *button.targetImage();
  image.color = {0.5f, 1, 1, 1};
  const Color disabled{0.5f, 0.5f, 0.5f, 0.5f};
  button.setColors(Color::white(), disabled);
  button.setInteractable(false);
  EXPECT_EQ(image.displayColor(), (Color{0.25f, 0.5f, 0.5f, 0.5f}));
  button.setInteractable(true);
  EXPECT_EQ(image.displayColor(), image.color);

  // A target image elsewhere is tinted instead of the button's own.
  Image& other = world.createObject("Other", &canvasObject).addComponent<Image>();
  button.setTargetImage(&other);
  button.setInteractable(false);
  EXPECT_EQ(other.tint, disabled);
}

// The fill has stretched anchors and no extra size, so its width is the value's share of the bar:
// 0.25 * 400 = 100. A value above 1 is clamped, which keeps the fill inside the bar.
TEST_F(UiLayoutTest, SliderFillStretchesToTheValue) {
  auto& bar = element("Bar", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 20});
  auto& fill = element("Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, &bar.object());
  auto& slider = bar.object().addComponent<Slider>();
  slider.fillRect = &fill;
  slider.setValue(0.25f);
  expectRect(screenRect(fill.object()), {100, 100, 100, 20}, "quarter");
  slider.setValue(1.5f);
  EXPECT_EQ(slider.value(), 1);
  expectRect(screenRect(fill.object()), {100, 100, 400, 20}, "full");
}

}  // namespace
}  // namespace eng::ui
