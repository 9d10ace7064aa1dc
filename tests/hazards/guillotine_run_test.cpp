// The guillotine in a real run, with the game's own arm.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "run/arm_outfit.h"
#include "run/round_steps.h"
#include "tests/hazards/guillotine_fixture.h"

namespace {

using hazards_test::GuillotineGame;

class GuillotineRun : public GuillotineGame {
 protected:
  void play() {
    app.click("PlayButton");
    for (int i = 0; i < 120 && g->hide; ++i) app.frames(1);
    ASSERT_FALSE(g->hide);
    app.frames(90);  // settled in view, blades running
  }
  // Blade starts seen over n frames.
  int fallsOver(int frames) {
    int falls = 0;
    for (int i = 0; i < frames; ++i) {
      g->_timeSinceLastHit = 500;
      app.frames(1);
      falls += g->_timeSinceLastHit == 0 ? 1 : 0;
    }
    return falls;
  }
};

TEST_F(GuillotineRun, AHandPulledBackIsSafe) {
  play();
  EXPECT_GE(fallsOver(600), 5);
  EXPECT_FALSE(gc->runState().isDead);
}

TEST_F(GuillotineRun, AHandAtTheStackIsUnderTheBlade) {
  play();
  // The arm held at the end of its reach, as while it takes a bill.
  gc->setEnabled(false);
  gc->object().setPosition({0, 2.76f + 0.075f * static_cast<float>(gc->roundSteps()->bills().size()), 0});
  for (int i = 0; i < 200 && !gc->runState().isDead; ++i) app.frames(1);
  ASSERT_TRUE(gc->runState().isDead);
  const float centre = gc->outfit()->cutArm()->getComponent<eng::BoxCollider>()->center.y;
  EXPECT_GT(centre, 0.44f) << "struck along the hand, not at its far end";
  EXPECT_LT(centre, 1.0f);
}

}  // namespace
