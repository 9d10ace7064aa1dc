// The interface's juice: buttons press down, panels ease in, counters tick.
// All of it is looks and sound only: taps reach what they reached without it.
#include <gtest/gtest.h>

#include <memory>

#include "content/sound_recipes.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/placement.h"
#include "engine/ui/presentation.h"
#include "engine/ui/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button_press_look.h"
#include "ui/counter_tick.h"
#include "ui/ease_in.h"

namespace {

using eng::ui::testing::UiTest;

class Juice : public UiTest {
 public:
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

TEST_F(Juice, AHeldButtonIsDrawnSmallerAndSpringsBackWhileItsTapLandsAsBefore) {
  auto& look = canvasObject.addComponent<ui::ButtonPressLook>();
  eng::ui::Button& button = addButton("A", 100, 100, 200, 100);
  const int& clicks = countClicks(button);
  const eng::ui::Rect before = eng::ui::screenRect(button.object());

  // Pressed at a corner, which the drawn (smaller) button no longer covers.
  const float x = before.x + 1, y = before.y + 1;
  down(x, y);
  frames(10);
  const auto* drawn = button.object().getComponent<eng::ui::Presentation>();
  ASSERT_NE(drawn, nullptr);
  EXPECT_NEAR(drawn->scale, ui::ButtonPressLook::kPressedScale, 0.02f);
  EXPECT_EQ(eng::ui::screenRect(button.object()).width, before.width)
      << "hit tests see the button's own size";
  up(x, y);
  frame();
  EXPECT_EQ(clicks, 1);
  frames(60);
  EXPECT_EQ(drawn->scale, 1);
  EXPECT_EQ(look.moving(), 0u);

  down(900, 900);  // on no button
  frame();
  EXPECT_EQ(look.moving(), 0u);
}

TEST_F(Juice, APanelEasesInEachTimeItOpensAndItsControlsTakeTapsAtOnce) {
  eng::Object& panel = world.createObject("Panel", &canvasObject);
  place(panel, 0, 0, 500, 500);
  auto& drawn = panel.addComponent<eng::ui::Presentation>();
  panel.addComponent<ui::EaseIn>();
  eng::ui::Button& close = addButton("Close", 100, 100, 200, 100, &panel);
  const int& clicks = countClicks(close);
  panel.setActive(false);
  frame();

  for (int opening = 1; opening <= 2; ++opening) {
    panel.setActive(true);
    EXPECT_LT(drawn.alpha, 0.01f);
    EXPECT_LT(drawn.scale, 0.95f);
    tap(150, 150);  // within the first two frames of the ease
    EXPECT_EQ(clicks, opening);
    EXPECT_GT(drawn.alpha, 0);
    EXPECT_LT(drawn.alpha, 1);
    frames(12);  // 0.2 s in all
    EXPECT_EQ(drawn.scale, 1);
    EXPECT_EQ(drawn.alpha, 1);
    panel.setActive(false);
    frame();
  }
}

TEST_F(Juice, ACounterTicksWhileItsTextCountsAtMostEveryInterval) {
  world.addModule(std::make_unique<eng::Audio>());
  eng::Object& o = world.createObject("Money", &canvasObject);
  auto& text = o.addComponent<eng::ui::Text>();
  text.text = "$100";
  auto& source = o.addComponent<eng::AudioSource>();
  auto& tick = o.addComponent<ui::CounterTick>();
  tick.text = &text;
  tick.source = &source;
  tick.clip = content::synthesise(content::counterTickSound());
  frames(10);
  EXPECT_EQ(tick.ticks(), 0) << "a counter showing its amount is silent";
  EXPECT_FALSE(source.isPlaying());

  // Counting for 30 frames of 1/60 s: a tick at once, then one every 5th frame (0.083 s >= 0.07 s).
  for (int i = 1; i <= 30; ++i) {
    text.text = "$" + std::to_string(100 + i);
    frame();
    if (i == 1) {
      EXPECT_TRUE(source.isPlaying());
    }
  }
  EXPECT_EQ(tick.ticks(), 6);
  frames(10);
  EXPECT_EQ(tick.ticks(), 6);
}

}  // namespace
