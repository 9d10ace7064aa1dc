// The on-screen gauges: how long they count, their pause and their looks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hazards/stunned_indicator_controller.h"
#include "tests/support/frame_step.h"

using hazards::StunnedIndicatorType;

namespace {

using test::kFrame;

// Builds a gauge in a world of its own, ticks it by hand and checks when it hides, what its face
// shows and how its scale and tilt move. The fixture makes a parent object with a face child, a
// Text for RECHARGE and an Image for the other types, and adds the controller while the parent is
// inactive. Tests then call show(), which activates the object and resets the count, and advance
// it one kFrame at a time. After n unpaused updates the counter stands at n, and the gauge hides
// on the update after the count is full.
struct Gauge {
  eng::World world;
  eng::Object& object = world.createObject("Gauge");
  eng::Object& face = world.createObject("Face", &object);
  hazards::StunnedIndicatorController* gauge = nullptr;

  explicit Gauge(StunnedIndicatorType type) {
    if (type == StunnedIndicatorType::RECHARGE)
      face.addComponent<eng::ui::Text>();
    else
      face.addComponent<eng::ui::Image>();
    object.setActive(false);
    gauge = &object.addComponent<hazards::StunnedIndicatorController>();
    gauge->type = type;
    // Alpha starts at half so that ExclamationMarksGrowWithTheCount can see the gauge raise it to
    // 1.
    gauge->rechargeStartColor = {0, 1, 0, 0.5f};
    gauge->rechargeEndColor = {1, 0, 0, 0.5f};
  }
  void show(int frames) {
    // Needed because Reset alone leaves the gauge inactive, as ResetDoesNotShowTheGauge checks.
    object.setActive(true);
    gauge->Reset(frames);
  }
  void update() { world.tick(kFrame); }
  // Updates until the gauge hides itself; how many it took (or limit + 1).
  int updatesUntilHidden(int limit) {
    for (int i = 1; i <= limit; ++i) {
      update();
      if (!object.activeSelf()) return i;
    }
    return limit + 1;
  }
};

TEST(StunnedIndicator, HidesOnTheUpdateAfterItsCountIsFull) {
  const std::pair<int, int> cases[] = {{60, 61}, {1, 2}, {10, 11}};
  for (auto type :
       {StunnedIndicatorType::STUNNED, StunnedIndicatorType::RECHARGE, StunnedIndicatorType::INACTION})
    for (auto [frames, hiddenAt] : cases) {
      Gauge g(type);
      g.show(frames);
      EXPECT_EQ(g.gauge->counter, 0) << "the reset runs one update";
      EXPECT_EQ(g.updatesUntilHidden(200), hiddenAt) << frames;
    }
}

TEST(StunnedIndicator, NeverHidesWhilePaused) {
  Gauge g(StunnedIndicatorType::STUNNED);
  g.show(60);
  for (int i = 0; i < 30; ++i) g.update();
  g.gauge->paused = true;
  EXPECT_EQ(g.updatesUntilHidden(300), 301);
  EXPECT_EQ(g.gauge->counter, 30);
  g.gauge->paused = false;
  // Thirty more updates take the counter from 30 to 60 and the next one hides the gauge, so the
  // paused updates used up none of the count.
  EXPECT_EQ(g.updatesUntilHidden(300), 31);
}

TEST(StunnedIndicator, ResetDoesNotShowTheGauge) {
  Gauge g(StunnedIndicatorType::STUNNED);
  g.gauge->Reset(60);
  EXPECT_FALSE(g.object.activeSelf());
}

TEST(StunnedIndicator, ExclamationMarksGrowWithTheCount) {
  Gauge g(StunnedIndicatorType::RECHARGE);
  g.show(60);
  auto* text = g.face.getComponent<eng::ui::Text>();
  // With 60 frames a mark is added at each third of the count, 20 and 40. Update 60 still shows
  // three marks because hiding comes at 61.
  const std::pair<int, const char*> marks[] = {{19, "!"}, {20, "!!"}, {39, "!!"}, {40, "!!!"}, {60, "!!!"}};
  EXPECT_EQ(text->text, "!");
  int done = 0;
  for (auto [update, expected] : marks) {
    for (; done < update; ++done) g.update();
    EXPECT_EQ(text->text, expected) << "update " << update;
  }
  EXPECT_EQ(g.gauge->rechargeStartColor.a, 1);
}

TEST(StunnedIndicator, RingsFillOrEmptyWithTheCount) {
  Gauge filling(StunnedIndicatorType::STUNNED);
  filling.show(60);
  Gauge emptying(StunnedIndicatorType::INACTION);
  emptying.show(60);
  for (int i = 0; i < 30; ++i) {
    filling.update();
    emptying.update();
  }
  EXPECT_NEAR(filling.face.getComponent<eng::ui::Image>()->fillAmount, 0.5f, 1e-5f);
  auto* ring = emptying.face.getComponent<eng::ui::Image>();
  EXPECT_NEAR(ring->fillAmount, 0.5f, 1e-5f);
  // Halfway, the colour has gone half the distance from green {0, 1, 0} to red {1, 0, 0}.
  EXPECT_NEAR(ring->color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(ring->color.g, 0.5f, 1e-5f);
}

TEST(StunnedIndicator, GrowsInOverEightUpdatesThenWobbles) {
  Gauge g(StunnedIndicatorType::STUNNED);
  g.show(600);
  // The reset's own update and six more: seven eighths grown, shown one step behind.
  for (int i = 0; i < 6; ++i) g.update();
  EXPECT_FALSE(g.gauge->presented);
  // Seven steps of 0.125 make 0.875; the eighth, on the next update, completes the growth and sets
  // presented.
  EXPECT_NEAR(g.gauge->tweenScale, 7 * 0.125f, 1e-5f);
  EXPECT_NEAR(g.object.localScale().x, 6 * 0.125f, 1e-5f);
  g.update();
  EXPECT_TRUE(g.gauge->presented);
  bool wobbled = false;
  for (int i = 0; i < 20; ++i) {
    g.update();
    wobbled = wobbled || std::fabs(g.object.localScale().x - 1) > 0.05f;
    EXPECT_LE(std::fabs(g.object.localScale().x - 1), 0.25f + 1e-5f);
  }
  EXPECT_TRUE(wobbled);
}

TEST(StunnedIndicator, ShowingSetsItsFirstLook) {
  Gauge ring(StunnedIndicatorType::INACTION);
  ring.object.setActive(true);
  EXPECT_EQ(ring.face.getComponent<eng::ui::Image>()->fillAmount, 1);
  EXPECT_EQ(ring.face.getComponent<eng::ui::Image>()->color, ring.gauge->rechargeStartColor);
  Gauge marks(StunnedIndicatorType::RECHARGE);
  marks.object.setActive(true);
  const float tilt = marks.object.localEulerAngles().z;
  // The angle is read back between 0 and 360, so a tilt of -10 shows as 350. The two conditions
  // cover both sides of a swing of 10 degrees.
  EXPECT_TRUE(tilt <= 10.001f || tilt >= 349.999f) << tilt;
}

}  // namespace
