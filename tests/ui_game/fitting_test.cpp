// Camera, button-grid and safe-area fitting to the screen.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "hazards/guillotine_controller.h"
#include "platform/services.h"
#include "services/safe_area_fitter.h"
#include "services/safe_area_local.h"
#include "tests/support/game_fixture.h"
#include "tests/ui_game/effects_world.h"
#include "ui/button_cell_size.h"
#include "ui/camera_shake.h"
#include "ui/camera_size.h"
#include "ui/notch_preview.h"

using ui::NotchPreview;

namespace {

using test::GameApp;

// Checks that the camera, the button grids and the safe-area panels follow the size of the screen.
// A shared table gives screen sizes with the values expected for them. The tests set a size, run a
// frame or two and read the fitted values; some use a bare world with one component, others the
// whole game, to check that the scene is wired up as well. Two of them also overwrite a fitted
// value and step on, to show that the fitting runs on a change of size and not on each frame.
struct ScreenCase {
  int width, height;
  float cameraSize, holderY, shopArmY;
  eng::Vec2 cell;  // of the default 140 x 135 grid cell
};
// The camera size is 5.62 times height over width: 1920 / 1080 * 5.62 = 9.9911 and 2340 / 1080 *
// 5.62 = 12.1767. A cell is its default size divided by a tenth of that, so 140 / 1.21767 =
// 114.97.
const ScreenCase kScreens[] = {
    {1080, 1920, 9.9911f, 0, 3, {140.12f, 135.12f}},
    {1080, 2340, 12.1767f, -1.5556f, 1.8333f, {114.97f, 110.87f}},
    // Wider than 9:16: the layout keeps its reference size, and so do the camera and the cells.
    {768, 1024, 9.9911f, 0, 3, {140.12f, 135.12f}},
};

TEST(FitCameraSize, FollowsTheScreensRatioAtStartAndWhenTheSizeChanges) {
  for (const ScreenCase& start : kScreens) {
    // The size is set before the game scene loads, so the first fit already sees it.
    GameApp game("", [&](eng::World& w) { w.screen().setSize(start.width, start.height); });
    auto& gc = game.untilGameScene();
    game.frames(2);
    auto* fit = gc.mainCam->object().getComponent<ui::CameraSize>();
    ASSERT_NE(fit, nullptr);
    ASSERT_TRUE(fit->particleHolder);
    // The first entry repeats the starting size and so checks the fit made at start. The two after
    // it check changes while running, and the list ends on the tall screen.
    for (const ScreenCase& c : {start, kScreens[0], kScreens[1]}) {
      game.world().screen().setSize(c.width, c.height);
      game.frames(1);
      EXPECT_NEAR(gc.mainCam->orthographicSize, c.cameraSize, 1e-3f) << c.width << "x" << c.height;
      EXPECT_NEAR(fit->particleHolder->position().y, c.holderY, 1e-3f);
      EXPECT_EQ(fit->particleHolder->position().x, 0);
      EXPECT_EQ(fit->particleHolder->position().z, 0);
      EXPECT_NEAR(gc.shopArmY, c.shopArmY, 1e-3f);
    }
    // An unchanged size applies nothing again.
    gc.mainCam->orthographicSize = 1;
    // The 1 set above matches no expected camera size, so a repeated fit would show as a different
    // value.
    game.frames(2);
    EXPECT_EQ(gc.mainCam->orthographicSize, 1);
  }
}

TEST(FitButtonCellSize, ShrinksTheCellsAsTheScreenGetsTaller) {
  ui_game_test::EffectsWorld fx;
  auto& o = fx.world.createObject("Grid");
  auto& grid = o.addComponent<eng::ui::GridLayout>();
  o.addComponent<ui::ButtonCellSize>();
  for (const ScreenCase& c : kScreens) {
    fx.world.screen().setSize(c.width, c.height);
    fx.world.tick(1.0f / 60);
    EXPECT_NEAR(grid.cellSize.x, c.cell.x, 5e-3f) << c.height;
    EXPECT_NEAR(grid.cellSize.y, c.cell.y, 5e-3f) << c.height;
  }
  // A marker value that no screen in the table yields, so a second fit at the same size would
  // overwrite it.
  grid.cellSize = {1, 1};
  fx.world.tick(1.0f / 60);
  EXPECT_EQ(grid.cellSize, (eng::Vec2{1, 1})) << "an unchanged size applies nothing again";
}

TEST(FitButtonCellSize, TheSettingsGridFitsTheScreen) {
  GameApp game("", [](eng::World& w) { w.screen().setSize(1080, 2340); });
  auto& gc = game.untilGameScene();
  game.click("SettingsButton");
  game.frames(1);
  eng::Object* grid = gc.settingsUI->findChild("Toggles");
  ASSERT_NE(grid, nullptr);
  auto* fit = grid->getComponent<ui::ButtonCellSize>();
  ASSERT_NE(fit, nullptr);
  // 2340 / 1080 * 5.62 / 10 is about 1.2177. The base width is read from the component, since this
  // grid need not use the default 140.
  const float shrink = 2340.0f / 1080 * 5.62f / 10;
  EXPECT_NEAR(grid->getComponent<eng::ui::GridLayout>()->cellSize.x, fit->_cellSize1080P.x / shrink, 1e-3f);
}

TEST(FitSafeArea, SimulatedNotchesTakeTheirPhonesInsets) {
  services::LocalSafeArea area;
  eng::Screen screen;
  screen.setSize(1125, 2436);
  // Without a simulated notch the result comes from these two fields, which is why the first case
  // expects a y of 10 and a height of 2400.
  screen.safeY = 10;
  screen.safeHeight = 2400;
  struct Case {
    platform::NotchSimulation mode;
    int width, height;
    // In portrait, 102 is kept free at the bottom and 132 at the top: 2436 - 102 - 132 = 2202. In
    // landscape both sides lose 132, so 2436 - 264 = 2172. The last case scales by 2338 / 2436,
    // which turns 102 into 97.897.
    eng::ui::Rect expected;
  } cases[] = {
      {platform::NotchSimulation::None, 1125, 2436, {0, 10, 1125, 2400}},
      {platform::NotchSimulation::iPhoneX, 1125, 2436, {0, 102, 1125, 2202}},
      {platform::NotchSimulation::iPhoneXsMax, 1242, 2688, {0, 102, 1242, 2454}},
      {platform::NotchSimulation::iPhoneX, 2436, 1125, {132, 63, 2172, 1062}},
      // On another screen the insets keep their share of it.
      {platform::NotchSimulation::iPhoneX, 1080, 2338, {0, 97.897f, 1080, 2113.4f}},
  };
  for (const Case& c : cases) {
    area.simulation = c.mode;
    // The first case keeps the screen as set up above, with its own safe values.
    if (c.mode != platform::NotchSimulation::None) screen.setSize(c.width, c.height);
    const eng::ui::Rect r = area.safeArea(screen);
    EXPECT_NEAR(r.x, c.expected.x, 0.05f) << c.width << "x" << c.height;
    EXPECT_NEAR(r.y, c.expected.y, 0.05f) << c.width << "x" << c.height;
    EXPECT_NEAR(r.width, c.expected.width, 0.05f) << c.width << "x" << c.height;
    EXPECT_NEAR(r.height, c.expected.height, 0.05f) << c.width << "x" << c.height;
  }
}

TEST(FitSafeArea, TheNotchPreviewInsetsTheScreensAndComesBack) {
  GameApp game("", [](eng::World& w) { w.screen().setSize(1125, 2436); });
  auto& gc = game.untilGameScene();
  auto* preview = game.world().findComponent<NotchPreview>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->device, NotchPreview::Device::other);
  auto* menu = gc.menuUI->getComponent<eng::ui::RectTransform>();
  ASSERT_NE(gc.menuUI->getComponent<services::SafeAreaFitter>(), nullptr);
  game.frames(2);
  // Without a notch the panel spans the whole screen, from corner (0, 0) to corner (1, 1).
  EXPECT_EQ(menu->anchorMin, (eng::Vec2{0, 0}));
  EXPECT_EQ(menu->anchorMax, (eng::Vec2{1, 1}));

  preview->device = NotchPreview::Device::iPhoneX;
  game.frames(2);
  EXPECT_EQ(platform::services(game.world()).safeArea->simulation, platform::NotchSimulation::iPhoneX);
  // Anchors are fractions of the screen, so the bottom inset of 102 pixels on a height of 2436
  // becomes about 0.042.
  EXPECT_NEAR(menu->anchorMin.y, 102.0f / 2436, 1e-5f);
  // The top inset is measured down from 1: 1 - 132 / 2436 is about 0.946.
  EXPECT_NEAR(menu->anchorMax.y, 1 - 132.0f / 2436, 1e-5f);
  EXPECT_EQ(menu->anchorMin.x, 0);
  EXPECT_EQ(menu->anchorMax.x, 1);
  // Screens that are hidden now are fitted when they show.
  game.click("PlayButton");
  game.frames(1);
  // This panel was hidden when the device changed, so its anchors show that fitting also happens
  // on opening.
  auto* play = gc.gameUI->getComponent<eng::ui::RectTransform>();
  EXPECT_NEAR(play->anchorMax.y, 1 - 132.0f / 2436, 1e-5f);

  preview->device = NotchPreview::Device::other;
  game.frames(2);
  EXPECT_EQ(play->anchorMin, (eng::Vec2{0, 0}));
  EXPECT_EQ(play->anchorMax, (eng::Vec2{1, 1}));
}

TEST(FitSceneWiring, TheCameraShakesForTheGuillotine) {
  GameApp game;
  auto& gc = game.untilGameScene();
  auto* shake = gc.mainCam->object().getComponent<ui::CameraShake>();
  ASSERT_NE(shake, nullptr);
  // The shake must move the camera's own object, and the guillotine must hold this same component;
  // a second shake elsewhere would leave the view still.
  EXPECT_EQ(shake->camTransform.get(), &gc.mainCam->object());
  ASSERT_TRUE(gc.guillotine);
  EXPECT_EQ(gc.guillotine->camShake.get(), shake);
}

}  // namespace
