// The per-frame grab loop: presses, the hold scheme, the arm's places and
// the combo feedback on the floor and in particles.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "run/round_steps.h"
#include "tests/run/run_fixture.h"

namespace {

using test::RunGame;

// Each pass runs a frame before it tests, so a condition that already holds still returns 1, never
// 0. With the default limit the last test follows frame 60, and -1 then says it never came true;
// callers therefore check for a result above 0.
int framesUntil(RunGame& game, const std::function<bool()>& done, int limit = 60) {
  for (int i = 1; i <= limit; ++i) {
    game.frames(1);
    if (done()) return i;
  }
  return -1;
}

TEST(GrabLoop, TapReachesTakesAndCollectsWhenTheHandIsBack) {
  RunGame game;
  game.play();
  game.stack(3);
  auto& gc = game.gc();
  game.press();
  game.frames(1);
  game.release();
  EXPECT_TRUE(gc.runState().grabProcessStarted);
  const int reach = framesUntil(game, [&] { return gc.runState().grabbed; });
  EXPECT_GT(reach, 0);
  EXPECT_LE(reach, 4) << "the hand covers the reach in a few frames";
  EXPECT_FALSE(gc.roundSteps()->bills().back()->activeSelf()) << "the taken bill is hidden on the stack";
  // A carried bill stays in the list, merely inactive, and leaves it when collected, so the size
  // going from 3 to 2 marks the collection.
  const int back = framesUntil(game, [&] { return gc.roundSteps()->bills().size() == 2; });
  EXPECT_GT(back, 0);
  EXPECT_LE(back, 6);
  EXPECT_LT(gc.object().localPosition().z, -6.5f);
  EXPECT_EQ(gc.runState().score, 100);
  EXPECT_FALSE(gc.runState().grabProcessStarted) << "one tap, one reach";
  // A reach of at most 4 frames and a return of at most 6 make a cycle of 10, so 30 more frames
  // would give a stray second reach time to take another bill.
  game.frames(30);
  EXPECT_EQ(gc.roundSteps()->bills().size(), 2u);
}

TEST(GrabLoop, PressWhileCarryingCollectsAndReachesAgainInTheSameFrame) {
  RunGame game;
  game.play();
  game.stack(3);
  auto& gc = game.gc();
  game.press();
  game.frames(1);
  game.release();
  ASSERT_GT(framesUntil(game, [&] { return gc.runState().grabbed; }), 0);
  game.frames(1);  // on the way back
  // Both conditions must hold before the second press: with the bill still in hand and the hand
  // not yet behind -6.5, the collection below can only come from the press.
  ASSERT_TRUE(gc.runState().grabbed);
  ASSERT_GT(gc.object().localPosition().z, -6.5f);
  game.press();
  game.frames(1);
  EXPECT_EQ(gc.roundSteps()->bills().size(), 2u) << "collected without waiting for the hand to come back";
  EXPECT_EQ(gc.runState().score, 100);
  EXPECT_TRUE(gc.runState().grabProcessStarted) << "and the next reach began";
}

TEST(GrabLoop, ReturnKeyStartsAReach) {
  RunGame game;
  game.play();
  game.stack(2);
  // Play hid its own button, so nothing holds the selection: the key works at once.
  game.world().module<eng::Input>().keyDown(eng::Key::Return);
  game.frames(1);
  EXPECT_TRUE(game.gc().runState().grabProcessStarted);
}

TEST(GrabLoop, HoldRepeatsTheGrabUntilTheTouchIsReleased) {
  RunGame game;
  game.play(true);
  game.stack(10);
  auto& gc = game.gc();
  game.press();
  // At up to 10 frames a cycle, 20 held frames fit two grabs, which is where the bound of 8 bills
  // out of 10 comes from.
  game.frames(20);
  EXPECT_TRUE(gc.runState().autoGrab);
  const std::size_t left = gc.roundSteps()->bills().size();
  EXPECT_LE(left, 8u) << "the held touch keeps grabbing";
  ASSERT_LT(gc.runState().fastCombo, 4) << "short of a strike, whose power-up would grab on by itself";
  game.release();
  game.frames(1);
  EXPECT_FALSE(gc.runState().autoGrab);
  game.frames(30);
  // The bill in hand at release is still counted in left, so one more may go: from 7, ending on 6
  // passes and 5 fails.
  EXPECT_GE(gc.roundSteps()->bills().size() + 1, left) << "at most the bill in hand is still collected";
}

TEST(GrabLoop, EmptyStackKeepsTheHandBack) {
  RunGame game;
  game.play();
  game.stack(0);
  auto& gc = game.gc();
  game.press();
  game.frames(1);
  game.release();
  game.frames(20);
  EXPECT_NEAR(gc.object().localPosition().z, -7, 0.01f);
  EXPECT_FALSE(gc.runState().grabbed);
}

TEST(GrabLoop, ArmRestsBesideTheMenuAndTheStumpHangsShortOfTheGuillotine) {
  RunGame game;
  game.frames(120);
  auto& gc = game.gc();
  const eng::Vec3 menu = gc.object().localPosition();
  EXPECT_NEAR(menu.x, 9, 0.01f);
  EXPECT_NEAR(menu.y, 3, 0.01f);
  EXPECT_NEAR(menu.z, -7.5f, 0.01f);
  game.play();
  // Sets the cut state by hand instead of waiting for a blade; the arm then gets 120 frames to
  // settle in its new place.
  gc.runState().isDead = true;
  gc.runState().isPlaying = false;
  game.frames(120);
  EXPECT_NEAR(gc.object().localPosition().y, 2.76f, 0.01f);
  EXPECT_NEAR(gc.object().localPosition().z, -3, 0.01f);
}

TEST(GrabCombo, FloorShrinksWithTheChainAndParticlesClimbTheTiers) {
  RunGame game;
  game.play();
  game.stack(12);
  auto& gc = game.gc();
  auto& systems = gc.comboParticleSystems;
  // take() sets the grab flags and collects in one call, so the chain grows without waiting for
  // the hand. The first take opens the chain at 0, so the five takes here leave fastCombo at 4.
  game.take();
  game.frames(2);
  game.take();
  game.frames(1);
  EXPECT_TRUE(systems[0]->isPlaying());
  for (int i = 0; i < 3; ++i) {
    game.take();
    game.frames(1);
  }
  ASSERT_EQ(gc.runState().fastCombo, 4);
  EXPECT_TRUE(systems[1]->isPlaying());
  EXPECT_FALSE(systems[0]->isEmitting());
  for (int i = 0; i < 60; ++i) {
    game.frames(1);
    // Written after every frame, so the time since the last grab never builds up enough to end the
    // chain.
    gc.runState().timeSinceLastGrab = 0;  // keep the chain alive while the floor eases
  }
  // At a chain of 4 the target is a quarter of the full width, with a tenth of that width as
  // leeway for the easing: a width of 8 would accept 1.2 to 2.8.
  EXPECT_NEAR(gc.floor->localScale().x, gc.defaultBgScale.x / 4, gc.defaultBgScale.x * 0.1f);
  // With the timer no longer reset, the chain lapses and the floor eases back to full width.
  game.frames(120);
  EXPECT_EQ(gc.runState().fastCombo, 0);
  EXPECT_NEAR(gc.floor->localScale().x, gc.defaultBgScale.x, gc.defaultBgScale.x * 0.01f);
  for (auto& ps : systems) EXPECT_FALSE(ps->isEmitting());
}

}  // namespace
