// The hand under a blade: the cut and the stun.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "hazards/player_stun_controller.h"
#include "run/arm_outfit.h"
#include "tests/hazards/guillotine_fixture.h"

using hazards::BladeController;
using hazards::PlayerStunController;

namespace {

using hazards_test::GuillotineGame;

// Checks what happens when something enters a blade's trigger: a cut, a stun or nothing. Some
// tests put a hand in the path of a running blade and let frames pass until it is struck. The
// others call the trigger handlers directly, which fixes the order of sensor touch and blade
// contact. That order matters, because the blade looks at its sensor at the moment of contact to
// choose between stunning and cutting.
class GuillotineContact : public GuillotineGame {
 protected:
  // A hand part as the blades see it: tagged "Player", with a parent.
  eng::BoxCollider& hand(eng::Vec3 at) {
    auto& holder = app.world().createObject("TestArm");
    auto& part = app.world().createObject("TestHand", &holder);
    part.setTag("Player");
    part.setPosition(at);
    auto& box = part.addComponent<eng::BoxCollider>();
    box.size = {1, 1, 1};
    // Being kinematic, the hand stays where it was put; gravity would otherwise drop it from under
    // the blade before the fall.
    part.addComponent<eng::Rigidbody>().setKinematic(true);
    return box;
  }
  // The distance the controller was given, read back from the shape it gave the severed part.
  float cutDistance() const {
    // Without a severed part the zero centre works out to a distance of 3.6, outside the range of
    // -1.4 to 1.4 that real cuts give, so a comparison fails instead of passing by chance.
    const eng::Vec3 c = gc->outfit()->cutArm()
                            ? gc->outfit()->cutArm()->getComponent<eng::BoxCollider>()->center
                            : eng::Vec3{};
    // This undoes two steps: the centre runs from 0.44 to 1 as t goes from 0 to 1, and the
    // distance from 1.4 down to -1.4. A centre of 0.72 gives t = 0.5 and a distance of 0.
    const float t = (c.y - 0.44f) / (1 - 0.44f);
    return (1 - t) * 2.8f - 1.4f;
  }
};

TEST_F(GuillotineContact, AFallingBladeCutsTheHandUnderIt) {
  reset(1, 1);
  bringIn(150);
  ASSERT_FALSE(gc->runState().isDead);
  eng::Object& blade = g->blade->object();
  // The hand sits 0.6 along z from the blade, so the distance read back should be 0.6, which
  // matches a severed part centred at 0.6.
  const eng::Vec3 at{blade.position().x, 2.8f, blade.position().z + 0.6f};
  auto& part = hand(at);
  int frames = 0;
  while (!gc->runState().isDead && frames < 200) {
    app.frames(1);
    ++frames;
  }
  ASSERT_TRUE(gc->runState().isDead) << "the blade fell on the hand";
  EXPECT_NEAR(cutDistance(), part.object().position().z - blade.position().z, 1e-3f);
  EXPECT_FALSE(g->blade->bladeActive) << "the blades stop at a cut";
  EXPECT_TRUE(g->blade->bladeBlood->activeSelf());
  EXPECT_TRUE(g->guillotineBloodDown->activeSelf());
  EXPECT_NEAR(g->guillotineBloodDown->position().z, g->baseMovable->position().z, 1e-4f);
  EXPECT_NEAR(g->guillotineBloodDown->position().y, 1.08f, 1e-4f);
  const float depth = g->guillotineBloodDown->localScale().z;
  app.frames(30);
  EXPECT_GT(g->guillotineBloodDown->localScale().z, depth) << "the pool spreads";
}

TEST_F(GuillotineContact, TheSensorStunsOnlyOnItsFirstTouchAndOnlyAnEmptyHand) {
  struct Case {
    int touches;
    bool holding;
    bool stuns;
  };
  const Case cases[] = {
      {1, false, true}, {2, false, false}, {3, false, false}, {1, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    // Each case gets an app of its own, because a stun or death left by one case would show up in
    // the next.
    test::GameApp fresh;
    run::GameController& game = fresh.untilGameScene();
    hazards::GuillotineController& guillotine = *game.guillotine;
    guillotine.ResetGuillotine(1, 1, 0, false);
    guillotine.EnableBlades();
    BladeController& b = *guillotine.blade;
    auto& sensor = b.object().addComponent<PlayerStunController>();
    b.psc = &sensor;
    // The sensor is touched before the blade's own handler runs. Only a count of exactly 1 with an
    // empty hand stuns; no touch at all, or a repeated one, leads to a cut.
    for (int i = 0; i < c.touches; ++i) sensor.Touch();
    game.runState().grabbed = c.holding;
    auto& holder = fresh.world().createObject("TestArm");
    auto& part = fresh.world().createObject("TestHand", &holder);
    part.setTag("Player");
    auto& box = part.addComponent<eng::BoxCollider>();
    b.onTriggerEnter(box);
    EXPECT_EQ(game.runState().isStun, c.stuns) << c.touches << " touches" << (c.holding ? ", holding" : "");
    EXPECT_EQ(game.runState().isDead, !c.stuns) << c.touches << " touches" << (c.holding ? ", holding" : "");
  }
}

TEST_F(GuillotineContact, TheStunWindowClosesAfterATenthOfASecond) {
  reset(1, 1);
  g->EnableBlades();
  BladeController& b = *g->blade;
  auto& sensor = b.object().addComponent<PlayerStunController>();
  b.psc = &sensor;
  sensor.Touch();
  EXPECT_TRUE(sensor.isStun);
  // Four frames are about 0.067 s, inside the window, and eight are about 0.133 s, past it.
  app.frames(4);
  EXPECT_TRUE(sensor.isStun);
  app.frames(4);
  EXPECT_FALSE(sensor.isStun);
  // The count is still 1, which would allow a stun, so the cut below is due to the closed window
  // alone.
  EXPECT_EQ(sensor.stunsCount, 1);
  // At height 50 the hand is far from the real blades, so only this direct call can cut it.
  b.onTriggerEnter(hand({0, 50, 0}));
  EXPECT_TRUE(gc->runState().isDead) << "outside the window the blade cuts";
}

TEST_F(GuillotineContact, OnlyTheTaggedHandCounts) {
  reset(1, 1);
  // The blades must be running here, or they would ignore any contact and the checks below would
  // prove nothing.
  g->EnableBlades();
  BladeController& b = *g->blade;
  auto& sensor = b.object().addComponent<PlayerStunController>();
  // The stranger has a parent but no "Player" tag, so the tag is the only thing that can rule it
  // out.
  auto& stranger = app.world().createObject("Stranger", &app.world().createObject("Holder"));
  auto& box = stranger.addComponent<eng::BoxCollider>();
  sensor.onTriggerEnter(box);
  b.onTriggerEnter(box);
  EXPECT_EQ(sensor.stunsCount, 0);
  EXPECT_FALSE(gc->runState().isDead);
  // A tagged part without a parent is not the hand either.
  auto& loose = app.world().createObject("Loose");
  loose.setTag("Player");
  b.onTriggerEnter(loose.addComponent<eng::BoxCollider>());
  EXPECT_FALSE(gc->runState().isDead);
  // Nor does a paused or exploded blade cut.
  auto& part = hand({0, 50, 0});
  b.bladeActive = false;
  b.onTriggerEnter(part);
  EXPECT_FALSE(gc->runState().isDead);
}

}  // namespace

namespace {

TEST_F(GuillotineContact, AStunningBossStunsAnEmptyHandOnceThenCuts) {
  // A boss guillotine whose blades carry stun sensors.
  for (int tries = 0; tries < 200; ++tries) {
    // The boss is drawn at random, so resets repeat until the current blade carries a sensor.
    reset(2, 4, true);
    if (g->blade->psc) break;
  }
  ASSERT_TRUE(g->blade->psc) << "no stunning boss in the list";
  bringIn(150);
  eng::Object& blade = g->blade->object();
  hand({blade.position().x, 2.8f, blade.position().z});
  bool stunned = false;
  for (int i = 0; i < 400 && !gc->runState().isDead; ++i) {
    app.frames(1);
    // The stun is remembered once seen, since isStun may have cleared by the time the hand is cut.
    // Until then a death fails the test.
    stunned = stunned || gc->runState().isStun;
    if (!stunned) {
      ASSERT_FALSE(gc->runState().isDead) << "the first touch of a stunning blade stuns";
    }
  }
  EXPECT_TRUE(stunned);
  EXPECT_TRUE(gc->runState().isDead) << "a later fall on the same hand cuts";
  int touches = 0;
  // The touches are counted per blade, so the highest count shows that one blade met the hand at
  // least twice.
  for (auto& b : g->blades) touches = std::max(touches, b->psc->stunsCount);
  EXPECT_GE(touches, 2);
}

}  // namespace
