// The game's menu and a frame of play, drawn offscreen and read back: the
// frame is not blank, every text on screen can be seen in its colour, and
// the menu, its buttons and the floor have their colours where they should.
// In play the stack's bills, the blade's steel and the table show where the
// camera puts those very objects on screen, and on the menu the money pile's
// bundles show where they have fallen. The settings and daily rewards draw
// their icons as the icon font's pictures, in their colours, where they lie.
#ifdef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/saved_state.h"
#include "engine/animation/animator.h"
#include "engine/capture/capture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/icon_art.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "render_gl/world_view.h"
#include "run/round_steps.h"
#include "tests/render_gl/gl_fixture.h"
#include "tests/render_gl/picture.h"
#include "tests/support/game_fixture.h"
#include "ui/total_money_container_controller.h"

using hazards::GuillotineController;
using run::GameController;

namespace render_gl::testing {
namespace {

constexpr float kTextTolerance = 0.06f;

class GameRenderTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    start(nullptr);
  }
  // A fresh app up to its menu; beforeStart may seed the preferences.
  void start(std::function<void(eng::World&)> beforeStart) {
    game_.reset();
    game_ = std::make_unique<test::GameApp>("", std::move(beforeStart));
    game_->world().screen().setSize(kWidth, kHeight);
    game_->untilGameScene();
    game_->frames(30);  // the menu settles
  }
  eng::World& world() { return game_->world(); }
  const eng::Camera& camera() {
    const eng::Camera* camera = eng::Camera::main(world());
    if (!camera) {
      ADD_FAILURE() << "no main camera";
      std::abort();
    }
    return *camera;
  }

  // The square of screen pixels around where the camera shows a world point.
  eng::ui::Rect around(eng::Vec3 point, float half) {
    const eng::Vec3 s = camera().worldToScreenPoint(point);
    return {s.x - half, s.y - half, 2 * half, 2 * half};
  }
  static eng::Color colorOf(const eng::Object& o) {
    const auto* renderer = o.getComponent<eng::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) {
      ADD_FAILURE() << o.name() << " has no material";
      return {};
    }
    return renderer->sharedMaterial()->color;
  }

  // Plays until the first guillotine has slid in over the stack and its blade hangs at rest.
  void untilTheBladeRests() {
    GameController& gc = game_->gc();
    ASSERT_NE(gc.guillotine.get(), nullptr);
    GuillotineController& g = *gc.guillotine;
    for (int i = 0; i < 600; ++i) {
      game_->frames(1);
      const float place = static_cast<float>(g.gameRoundStep - 1) * -GuillotineController::BetweenDistance +
                          GuillotineController::kViewZ;
      const hazards::BladeController* blade = g.blade.get();
      const auto* fall = blade ? blade->getComponent<eng::Animator>() : nullptr;
      if (!g.hide && std::fabs(g.object().position().z - place) < 0.05f && fall &&
          fall->isInState("BladeIdle"))
        return;
    }
    FAIL() << "the blade never came to rest over the stack";
  }

  // The shown UI object whose path ends with `path`.
  eng::Object& shown(const std::string& path) {
    eng::Object* found = nullptr;
    eng::ui::forEachShown(world(), [&](eng::Object& o, const eng::ui::Canvas&) {
      if (!found && eng::ui::pathMatches(o, path)) found = &o;
    });
    if (!found) {
      ADD_FAILURE() << path << " is not on screen";
      std::abort();
    }
    return *found;
  }
  eng::ui::Rect rectOf(const std::string& path) { return eng::ui::screenRect(shown(path)); }

  // Whether an opaque image drawn after the object (a higher canvas, or later
  // in the same one) covers the middle of its box.
  bool coveredLater(const eng::Object& target) {
    bool after = false, covered = false;
    const eng::ui::Rect box = eng::ui::screenRect(target);
    const int order = eng::ui::Canvas::rootOf(target)->sortOrder;
    eng::ui::forEachShown(world(), [&](eng::Object& o, const eng::ui::Canvas& root) {
      if (&o == &target) after = true;
      const auto* img = o.getComponent<eng::ui::Image>();
      if (!img || !img->isActiveAndEnabled() || img->displayColor().a < 0.99f) return;
      if (root.sortOrder < order || (root.sortOrder == order && !after) || &o == &target) return;
      if (eng::ui::screenRect(o).contains(box.center())) covered = true;
    });
    return covered;
  }

  // Every opaque text on screen, and not under later UI, shows pixels of its colour inside its box.
  void expectTextsVisible(const eng::RgbImage& image) {
    std::vector<eng::ui::ShownText> texts;
    eng::ui::visibleTexts(world(), texts);
    ASSERT_FALSE(texts.empty());
    int checked = 0;
    for (const auto& t : texts) {
      if (t.text->color.a < 1) continue;
      const eng::Object& o = shown(t.path);
      const eng::ui::Rect r = eng::ui::screenRect(o);
      if (r.x < 0 || r.y < 0 || r.x + r.width > kWidth || r.y + r.height > kHeight || coveredLater(o))
        continue;
      ++checked;
      EXPECT_GE(countNear(image, r, t.text->color, kTextTolerance), 30)
          << "\"" << t.text->text << "\" at " << t.path << " is not drawn in its colour";
    }
    EXPECT_GE(checked, 2);
  }

  // Every opaque icon picture on screen, and not under later UI, is drawn as the icon font's
  // picture in its colour: a good share of its box, but not all of it as a plain square
  // would be. Returns the sprites seen so.
  std::set<std::string> expectIconsDrawn(const eng::RgbImage& image) {
    std::set<std::string> drawn;
    eng::ui::forEachShown(world(), [&](eng::Object& o, const eng::ui::Canvas&) {
      const auto* icon = o.getComponent<eng::ui::Image>();
      if (!icon || !icon->isActiveAndEnabled() || !eng::ui::iconGlyph(icon->sprite)) return;
      if (icon->displayColor().a < 1 || coveredLater(o)) return;
      const eng::ui::Rect r = eng::ui::screenRect(o);
      if (r.x < 0 || r.y < 0 || r.x + r.width > kWidth || r.y + r.height > kHeight) return;
      const float ink = shareNear(image, r, icon->displayColor(), 0.1f);
      EXPECT_GT(ink, 0.04f) << icon->sprite << " at " << o.name() << " is not drawn in its colour";
      EXPECT_LT(ink, 0.85f) << icon->sprite << " at " << o.name() << " is a plain square";
      drawn.insert(icon->sprite);
    });
    return drawn;
  }

  // The floor's top, where the camera's ray through a screen point meets it.
  void expectFloorAt(const eng::RgbImage& image, float sx, float sy) {
    eng::Object* floor = world().find("Floor");
    ASSERT_NE(floor, nullptr);
    const auto* renderer = floor->getComponent<eng::MeshRenderer>();
    const auto* filter = floor->getComponent<eng::MeshFilter>();
    ASSERT_TRUE(renderer && filter && filter->sharedMesh);
    const eng::Camera* camera = eng::Camera::main(world());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->orthographic);
    const float top = floor->transformPoint(filter->sharedMesh->bounds.max).y;
    const eng::Vec3 origin = camera->screenToWorldPoint({sx, sy, 0});
    const eng::Vec3 dir = camera->object().forward();
    ASSERT_LT(dir.y, 0) << "the camera looks down at the floor";
    const eng::Vec3 hit = origin + dir * ((top - origin.y) / dir.y);
    const eng::Vec3 local = floor->inverseTransformPoint(hit);
    ASSERT_TRUE(local.x > filter->sharedMesh->bounds.min.x && local.x < filter->sharedMesh->bounds.max.x &&
                local.z > filter->sharedMesh->bounds.min.z && local.z < filter->sharedMesh->bounds.max.z)
        << "the screen point does not look at the floor";
    const eng::Color expected = renderer->sharedMaterial()->color;
    const eng::Color seen = pixelAt(image, static_cast<int>(sx), static_cast<int>(sy));
    const eng::Vec3 a = chromaticity(seen), b = chromaticity(expected);
    EXPECT_NEAR(a.x, b.x, 0.03f) << "floor pixel " << seen.r << " " << seen.g << " " << seen.b;
    EXPECT_NEAR(a.y, b.y, 0.03f);
    EXPECT_NEAR(a.z, b.z, 0.03f);
    EXPECT_GT(brightness(seen), 0.45f * brightness(expected)) << "the floor is lit, not in the dark";
  }

  std::unique_ptr<test::GameApp> game_;
};

TEST_F(GameRenderTest, MenuShowsTitleButtonsTextsAndFloor) {
  const eng::RgbImage image = draw(world());
  EXPECT_GT(distinctColors(image), 200u) << "a blank or flat frame";

  const eng::ui::Rect title = rectOf("MenuUI/Title");
  const auto* titleText = shown("MenuUI/Title").getComponent<eng::ui::Text>();
  EXPECT_GT(shareNear(image, title, titleText->color, kTextTolerance), 0.05f) << "the title is not drawn";

  // The play button: its colour fills most of it, its label is a smaller share in white.
  const eng::ui::Rect play = rectOf("PlayButton");
  const auto* button = shown("MenuUI/PlayButton").getComponent<eng::ui::Image>();
  const auto* label = shown("MenuUI/PlayButton/Label").getComponent<eng::ui::Text>();
  EXPECT_GT(shareNear(image, play, button->displayColor(), 0.02f), 0.5f);
  const float labelShare = shareNear(image, play, label->color, kTextTolerance);
  EXPECT_GT(labelShare, 0.015f);
  EXPECT_LT(labelShare, 0.4f);

  expectTextsVisible(image);
  expectFloorAt(image, kWidth * 0.05f, kHeight * 0.3f);
}

TEST_F(GameRenderTest, PlayHidesTheMenuAndShowsTheRoundAndTheFloor) {
  const eng::ui::Rect title = rectOf("MenuUI/Title");
  const eng::Color titleColor = shown("MenuUI/Title").getComponent<eng::ui::Text>()->color;
  game_->click("PlayButton");
  game_->frames(60);
  const eng::RgbImage image = draw(world());
  EXPECT_GT(distinctColors(image), 200u);
  EXPECT_LT(shareNear(image, title, titleColor, 0.02f), 0.01f) << "the menu title is still drawn";
  const auto* round = shown("GameUI/RoundLabel").getComponent<eng::ui::Text>();
  ASSERT_NE(round, nullptr);
  EXPECT_TRUE(round->isActiveAndEnabled());
  EXPECT_GT(countNear(image, rectOf("GameUI/RoundLabel"), round->color, kTextTolerance), 100);
  expectTextsVisible(image);
  expectFloorAt(image, kWidth * 0.05f, kHeight * 0.3f);
}

TEST_F(GameRenderTest, PlayShowsTheStackTheBladeAndTheTableWhereTheyStand) {
  game_->click("PlayButton");
  untilTheBladeRests();
  if (HasFatalFailure()) return;
  GameController& gc = game_->gc();
  ASSERT_FALSE(gc.roundSteps()->bills().empty());
  const eng::RgbImage image = draw(world());
  EXPECT_GT(distinctColors(image), 200u) << "a blank or flat frame";
  expectTextsVisible(image);

  // The top bill of the stack: green paper around where the camera shows it.
  const eng::Object& bill = *gc.roundSteps()->bills().back();
  EXPECT_GE(countShade(image, around(bill.position(), 30), colorOf(bill), 0.03f, 0.5f), 300)
      << "the stack's bills are not in view";

  // The blade hanging over the stack, in steel: most of the square around its middle.
  const eng::Object& blade = gc.guillotine->blade->object();
  EXPECT_GE(countShade(image, around(blade.position(), 24), colorOf(blade), 0.02f, 0.5f), 900)
      << "the blade is not in view";
  // Steel and bills are told apart: no bill green where the blade hangs, no steel on the bill.
  EXPECT_LT(countShade(image, around(blade.position(), 24), colorOf(bill), 0.03f, 0.5f), 20);
  EXPECT_LT(countShade(image, around(bill.position(), 8), colorOf(blade), 0.02f, 0.5f), 20);

  // The table under the stack, beside the hand's lane, and the floor beyond the table's side.
  eng::Object* tables =
      gc.guillotine->_currentGuillotine ? gc.guillotine->_currentGuillotine->findChild("Tables") : nullptr;
  ASSERT_NE(tables, nullptr);
  const eng::Object& table = *tables->child(0);
  const eng::Vec3 onTable = table.transformPoint({-2.8f, 0.15f, -1.5f});
  EXPECT_GE(countShade(image, around(onTable, 6), colorOf(table), 0.03f, 0.6f), 100)
      << "the table top is not in view beside the lane";
  // Left of the table, out beyond the guillotine, the floor.
  const auto* tableMesh = table.getComponent<eng::MeshFilter>();
  ASSERT_TRUE(tableMesh && tableMesh->sharedMesh);
  const eng::Vec3 corner = table.transformPoint(tableMesh->sharedMesh->bounds.min);
  const eng::Vec3 beside = camera().worldToScreenPoint({corner.x - 0.8f, 0, corner.z + 16});
  expectFloorAt(image, beside.x, beside.y);
  expectFloorAt(image, kWidth * 0.05f, kHeight * 0.3f);
}

TEST_F(GameRenderTest, SettingsAndDailyRewardsDrawTheirIcons) {
  game_->click("SettingsButton");
  game_->frames(20);  // past the panel's ease
  std::set<std::string> drawn = expectIconsDrawn(draw(world()));
  for (const char* sprite : {"icon_blood", "icon_shake", "icon_sound", "icon_leaderboard"})
    EXPECT_EQ(drawn.count(sprite), 1u) << sprite << " is not on the settings panel";
  EXPECT_EQ(drawn.count("icon_tap") + drawn.count("icon_hold"), 1u) << "the grab toggle";
  EXPECT_EQ(drawn.count("icon_phone") + drawn.count("icon_vibration_waves"), 1u) << "the vibration toggle";

  start(nullptr);
  game_->click("DailyButton");
  game_->frames(20);
  drawn = expectIconsDrawn(draw(world()));
  for (const char* sprite : {"icon_money", "icon_level", "icon_item", "icon_claimed"})
    EXPECT_EQ(drawn.count(sprite), 1u) << sprite << " is not on the daily rewards";
}

TEST_F(GameRenderTest, MenuShowsTheMoneyPileWhereItFell) {
  start([](eng::World& w) { core::keys::currentMoney.write(w.prefs(), 5400); });
  GameController& gc = game_->gc();
  ASSERT_NE(gc.totalMoneyContainer.get(), nullptr);
  const auto& bundles = gc.totalMoneyContainer->Spawned;
  ASSERT_GE(bundles.size(), 10u) << "the menu built no pile for the balance";
  game_->frames(180);  // the bundles fall and settle
  const eng::RgbImage image = draw(world());
  std::size_t shown = 0;
  for (const auto& bundle : bundles) {
    ASSERT_TRUE(bundle);
    if (countShade(image, around(bundle->position(), 6), colorOf(*bundle), 0.03f, 0.45f) >= 20) ++shown;
  }
  // Bundles lie on one another, so some are hidden; most show where they lie.
  EXPECT_GE(shown * 2, bundles.size()) << shown << " of " << bundles.size() << " bundles are in view";
  expectTextsVisible(image);
}

TEST_F(GameRenderTest, GameScreenshotsGetTheDrawnFrame) {
  auto view = WorldView::create(world(), nullptr);
  ASSERT_NE(view, nullptr);
  const eng::RgbImage drawn = draw(world());
  const eng::RgbImage captured = world().module<eng::Capture>().readScreen(world().screen());
  ASSERT_EQ(captured.width, kWidth);
  ASSERT_EQ(captured.height, kHeight);
  EXPECT_EQ(captured.rgb, drawn.rgb);

  // Without the view the capture falls back to a black frame.
  view.reset();
  const eng::RgbImage blank = world().module<eng::Capture>().readScreen(world().screen());
  EXPECT_EQ(distinctColors(blank), 1u);
}

}  // namespace
}  // namespace render_gl::testing
#endif
