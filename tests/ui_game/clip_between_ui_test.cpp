// Keeping a model between UI elements: the first rule whose screen shows sets
// the clip from the floor's top to the ceiling's bottom; with none, no clip.
#include "ui/clip_between_ui.h"

#include <gtest/gtest.h>

#include "engine/render/screen_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

// Anchored at the parent's lower left, so y is the bottom edge and y + h the top. The width of 100
// does not limit the clip, which spans the screen.
eng::Object& element(eng::World& w, const char* name, eng::Object& parent, float y, float h) {
  auto& o = w.createObject(name, &parent);
  auto& rt = o.addComponent<eng::ui::RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = {0, y};
  rt.sizeDelta = {100, h};
  return o;
}

TEST(ClipBetweenUi, TheFirstShownRuleClipsBetweenItsFloorAndCeiling) {
  eng::World w;
  w.screen().setSize(1080, 1920);
  auto& canvasObject = w.createObject("Canvas");
  canvasObject.addComponent<eng::ui::Canvas>();
  auto& shop = element(w, "Shop", canvasObject, 0, 1920);
  auto& buttons = element(w, "Buttons", shop, 280, 110);
  auto& dots = element(w, "Dots", shop, 918, 34);
  auto& panel = element(w, "Panel", canvasObject, 310, 1300);
  auto& model = w.createObject("Model");
  auto& clip = model.addComponent<ui::ClipBetweenUi>();
  // Each rule names its screen, floor and ceiling. The second uses the panel as both screen and
  // floor and has no ceiling.
  clip.rules = {{shop.ref(), buttons.ref(), dots.ref()}, {panel.ref(), panel.ref(), {}}};

  w.tick(1.0f / 60);
  // The test never adds this component; the rule keeper does, and the same pointer serves the
  // later checks.
  const auto* scissor = model.getComponent<eng::ScreenClip>();
  ASSERT_NE(scissor, nullptr);
  EXPECT_TRUE(scissor->enabled());
  // The floor's top is 280 + 110 = 390 and the height 918 - 390 = 528. The panel shows too, but
  // the earlier rule wins.
  EXPECT_EQ(scissor->rect, (eng::ui::Rect{0, 390, 1080, 528})) << "from the buttons' top to the dots' bottom";

  shop.setActive(false);
  w.tick(1.0f / 60);
  // 310 + 1300 = 1610, leaving 1920 - 1610 = 310.
  EXPECT_EQ(scissor->rect, (eng::ui::Rect{0, 1610, 1080, 310})) << "above the panel, up to the screen's top";

  panel.setActive(false);
  w.tick(1.0f / 60);
  EXPECT_FALSE(scissor->enabled()) << "no screen of a rule shows: no clip";
}

}  // namespace
