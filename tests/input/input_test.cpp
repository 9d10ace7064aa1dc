/*
 * Raw pointer, touch and key events are fed to the input module between world ticks, and its
 * answers are read after each tick. A tick gathers all events since the last one, so a press or
 * release is reported for a single frame while the held state lasts until the release. Touches
 * share the one pointer with the mouse, and the first finger down owns it. Events measure y from
 * the top of the screen, but the reported position measures it from the bottom.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"

namespace eng {
namespace {

class InputTest : public ::testing::Test {
 protected:
  World world;
  // The world owns the module, so this reference is good for as long as the world, which is
  // declared before it.
  Input& input = world.addModule(std::make_unique<Input>());
  void frame() { world.tick(1.0f / 60); }
};

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeenThenClear) {
  input.pointerDown(10, 10);
  input.pointerUp(10, 10);
  frame();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.pointerReleased());
  // Held reflects the state after the last event of the frame, so a quick tap is seen through its
  // press and release alone.
  EXPECT_FALSE(input.pointerHeld());
  frame();
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_FALSE(input.pointerReleased());
}

TEST_F(InputTest, HeldPointerPressesOnceAndReleasesOnce) {
  input.pointerDown(10, 10);
  frame();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.pointerHeld());
  frame();
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_TRUE(input.pointerHeld());
  input.pointerUp(10, 10);
  frame();
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputTest, UpThenDownInOneFrameLeavesThePointerHeld) {
  input.pointerDown(10, 10);
  frame();
  input.pointerUp(10, 10);
  // The order of events matters here: the same two calls the other way round would end the frame
  // with the pointer up.
  input.pointerDown(20, 20);
  frame();
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_TRUE(input.pointerHeld());
}

TEST_F(InputTest, PositionIsFromTheLowerLeftOfTheCurrentScreen) {
  struct Case {
    int width, height;
  };
  for (Case c : {Case{1080, 1920}, Case{1080, 2340}}) {
    // The height changes between the cases, so the flip must use the current one: a y of 200
    // becomes 1720 on a screen 1920 high and 2140 on one 2340 high.
    world.screen().setSize(c.width, c.height);
    input.pointerDown(100, 200);
    frame();
    EXPECT_EQ(input.pointerPosition(), Vec2(100, static_cast<float>(c.height) - 200)) << c.height;
    input.pointerMove(300, 0);
    frame();
    EXPECT_EQ(input.pointerPosition(), Vec2(300, static_cast<float>(c.height))) << c.height;
    input.pointerUp(50, static_cast<float>(c.height));
    frame();
    EXPECT_EQ(input.pointerPosition(), Vec2(50, 0)) << c.height;
  }
}

TEST_F(InputTest, HoveringMouseMovesThePointerWithoutPressing) {
  input.pointerMove(40, 1900);
  frame();
  // The screen is still at its initial size here, and 1920 - 1900 gives 20.
  EXPECT_EQ(input.pointerPosition(), Vec2(40, 20));
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputTest, TouchesCollapseToTheFirstTouchDownUntilItLifts) {
  input.touchDown(1, 100, 1820);
  // Both fingers land in the same frame, and the earlier call wins: 1920 - 1820 = 100 is the first
  // one's y.
  input.touchDown(2, 500, 1420);
  frame();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), Vec2(100, 100));

  // The second touch neither moves nor releases the pointer.
  input.touchMove(2, 600, 1320);
  input.touchUp(2, 600, 1320);
  frame();
  EXPECT_FALSE(input.pointerReleased());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), Vec2(100, 100));

  // A touch that goes down while the first is held stays ignored after the first lifts.
  input.touchDown(3, 700, 1220);
  input.touchMove(1, 150, 1770);
  input.touchUp(1, 160, 1760);
  frame();
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), Vec2(160, 160));
  input.touchMove(3, 800, 1120);
  input.touchUp(3, 800, 1120);
  frame();
  EXPECT_FALSE(input.pointerReleased());
  // With no owner left, the pointer stays where the first finger lifted, at 1920 - 1760 = 160.
  EXPECT_EQ(input.pointerPosition(), Vec2(160, 160));

  // The next touch down becomes primary.
  input.touchDown(4, 200, 1720);
  frame();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), Vec2(200, 200));
}

TEST_F(InputTest, ReturnKeyIsPressedForOneFrameOnly) {
  input.keyDown(Key::Return);
  frame();
  EXPECT_TRUE(input.keyPressed(Key::Return));
  EXPECT_FALSE(input.pointerPressed());
  // No key release was sent, so the press clears through the passing of a frame alone.
  frame();
  EXPECT_FALSE(input.keyPressed(Key::Return));
}

}  // namespace
}  // namespace eng
