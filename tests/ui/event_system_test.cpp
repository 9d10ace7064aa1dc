/*
 * Feeds pointer presses, moves and releases to a small world, ticks it, and checks which buttons
 * clicked and which one holds the selection. Pointer input waits in the queue until a frame runs,
 * so a test decides what shares a frame by where it calls frame(). A tap is two frames, press then
 * release, while a click made through the event system acts at once. Click counters and a probe
 * component report the results, the probe from inside the frame. The later tests cover draw order,
 * handlers that change the handler list, and panels that refuse early presses.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/press_guard.h"
#include "tests/ui/ui_fixture.h"

namespace eng::ui {
namespace {

using testing::UiTest;

// Records, in each per-frame step, whether a control was selected.
struct SelectionProbe : ComponentOf<SelectionProbe> {
  // One entry per update, so back() tells what the latest frame's own steps saw, which a check
  // made after the tick cannot show.
  std::vector<bool> seen;
  void onUpdate() override { seen.push_back(world().module<EventSystem>().hasSelection()); }
};

// A covers x 100 to 300 and B x 600 to 800, both y 100 to 200. So (150, 150) is on A, (650, 150)
// on B, and (450, 150) in the gap between them.
class UiEventSystemTest : public UiTest {
 public:
  Button& a = addButton("A", 100, 100, 200, 100);
  Button& b = addButton("B", 600, 100, 200, 100);
  // Refers into the fixture's deque, which does not move its elements when a test adds more
  // counters.
  int& clicksA = countClicks(a);
  int& clicksB = countClicks(b);
};

TEST_F(UiEventSystemTest, PerFrameStepsSeeTheSelectionInThePressFrame) {
  auto& probe = world.createObject("Probe").addComponent<SelectionProbe>();
  frame();  // the probe starts
  down(150, 150);
  frame();
  EXPECT_TRUE(probe.seen.back());
  EXPECT_EQ(events.selected(), &a);
  // A press only selects; the click waits for the release.
  EXPECT_EQ(clicksA, 0);

  up(150, 150);
  frame();
  EXPECT_EQ(clicksA, 1);
  EXPECT_TRUE(probe.seen.back()) << "a clicked control stays selected";

  down(500, 1500);
  frame();
  EXPECT_FALSE(probe.seen.back()) << "a press elsewhere clears the selection in its own frame";
  EXPECT_EQ(events.selected(), nullptr);
}

TEST_F(UiEventSystemTest, ClickRunsOnReleaseOverThePressedControlOnly) {
  struct Gesture {
    const char* what;
    std::function<void(UiEventSystemTest&)> run;
    int clicksA, clicksB;
  };
  const std::vector<Gesture> gestures = {
      {"press and release on A", [](UiEventSystemTest& t) { t.tap(150, 150); }, 1, 0},
      {"press and release in one frame",
       [](UiEventSystemTest& t) {
         // Both events are queued before a single frame, so they must be handled one by one:
         // looking only at the pointer's final state would miss the press.
         t.down(150, 150);
         t.up(150, 150);
         t.frame();
       },
       1, 0},
      {"press on A, release on B",
       [](UiEventSystemTest& t) {
         t.down(150, 150);
         t.frame();
         t.up(650, 150);
         t.frame();
       },
       0, 0},
      {"press on A, wander off and back, release on A",
       [](UiEventSystemTest& t) {
         t.down(150, 150);
         t.frame();
         // Rests over B for a whole frame: what counts is the control pressed and the one under
         // the release, not the path between.
         t.move(650, 150);
         t.frame();
         t.move(160, 160);
         t.frame();
         t.up(160, 160);
         t.frame();
       },
       1, 0},
      {"press on empty space, release on A",
       [](UiEventSystemTest& t) {
         t.down(450, 150);
         t.frame();
         t.up(150, 150);
         t.frame();
       },
       0, 0},
  };
  for (const Gesture& g : gestures) {
    // The gestures share one fixture, so the counts start again from zero for each.
    clicksA = clicksB = 0;
    g.run(*this);
    EXPECT_EQ(clicksA, g.clicksA) << g.what;
    EXPECT_EQ(clicksB, g.clicksB) << g.what;
  }
}

TEST_F(UiEventSystemTest, ReleaseAndNewPressInOneFrameClickThenPressAgain) {
  down(150, 150);
  frame();
  up(150, 150);
  // Queued behind the release in the same frame. If this press were lost, the later release would
  // have nothing to click and the count would stay at 1.
  down(150, 150);
  frame();
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(events.selected(), &a);
  up(150, 150);
  frame();
  EXPECT_EQ(clicksA, 2);
}

TEST_F(UiEventSystemTest, HiddenOrInertButtonsAreNotHit) {
  struct Case {
    const char* what;
    std::function<void(UiEventSystemTest&)> set, undo;
  };
  const std::vector<Case> cases = {
      {"not interactable", [](UiEventSystemTest& t) { t.a.setInteractable(false); },
       [](UiEventSystemTest& t) { t.a.setInteractable(true); }},
      {"button disabled", [](UiEventSystemTest& t) { t.a.setEnabled(false); },
       [](UiEventSystemTest& t) { t.a.setEnabled(true); }},
      {"canvas disabled", [](UiEventSystemTest& t) { t.canvas.setEnabled(false); },
       [](UiEventSystemTest& t) { t.canvas.setEnabled(true); }},
      {"object inactive", [](UiEventSystemTest& t) { t.a.object().setActive(false); },
       [](UiEventSystemTest& t) { t.a.object().setActive(true); }},
      {"canvas object inactive", [](UiEventSystemTest& t) { t.canvasObject.setActive(false); },
       [](UiEventSystemTest& t) { t.canvasObject.setActive(true); }},
      {"moved off every canvas", [](UiEventSystemTest& t) { t.a.object().setParent(nullptr); },
       [](UiEventSystemTest& t) { t.a.object().setParent(&t.canvasObject); }},
  };
  for (const Case& c : cases) {
    c.set(*this);
    tap(150, 150);
    // From the second case on, A is still selected from the previous case's restored tap, so this
    // also checks that the old selection is dropped.
    EXPECT_EQ(events.selected(), nullptr) << c.what;
    EXPECT_EQ(clicksA, 0) << c.what;
    // A click from code obeys the same conditions as a tap: it returns false and runs no handler.
    EXPECT_FALSE(events.click(a)) << c.what;
    EXPECT_EQ(clicksA, 0) << c.what;
    c.undo(*this);
    tap(150, 150);
    EXPECT_EQ(clicksA, 1) << c.what << " (restored)";
    clicksA = 0;
  }
}

TEST_F(UiEventSystemTest, DisabledNestedCanvasHidesOnlyItsPart) {
  Object& panel = world.createObject("Panel", &canvasObject);
  auto& inner = panel.addComponent<Canvas>();
  Button& c = addButton("C", 100, 500, 200, 100, &panel);
  int& clicksC = countClicks(c);
  inner.setEnabled(false);
  tap(150, 550);
  tap(150, 150);
  EXPECT_EQ(clicksC, 0);
  EXPECT_EQ(clicksA, 1);
}

TEST_F(UiEventSystemTest, FrontMostButtonTakesThePress) {
  // Overlaps A: a later sibling, and a child of A, are drawn over A.
  Button& sibling = addButton("Sibling", 100, 100, 100, 100);
  // Placed from A's lower-left corner, it covers 100 to 150 both ways, so (120, 120) lies in A,
  // Child and Sibling at once.
  Button& child = addButton("Child", 0, 0, 50, 50, &a.object());
  int& clicksSibling = countClicks(sibling);
  int& clicksChild = countClicks(child);
  tap(120, 120);
  EXPECT_EQ(clicksSibling, 1);
  EXPECT_EQ(clicksChild, 0);
  EXPECT_EQ(clicksA, 0);
  // Puts Sibling behind A and everything under A, which leaves Child in front at the same point.
  sibling.object().setAsFirstSibling();
  tap(120, 120);
  EXPECT_EQ(clicksChild, 1);
  // Right of Sibling's edge at 200 and Child's at 150, so only A is hit.
  tap(250, 150);
  EXPECT_EQ(clicksA, 1);

  // A root canvas with a higher sort order is in front even when it comes first.
  Object& overlay = world.createObject("Overlay");
  auto& overlayCanvas = overlay.addComponent<Canvas>();
  Button& cover = addButton("Cover", 0, 0, 1080, 1920, &overlay);
  int& clicksCover = countClicks(cover);
  overlay.setAsFirstSibling();
  overlayCanvas.sortOrder = 1;
  tap(650, 150);
  EXPECT_EQ(clicksCover, 1);
  EXPECT_EQ(clicksB, 0);
  // Now behind the main canvas, so B gets the press although the cover still spans the same area.
  overlayCanvas.sortOrder = -1;
  tap(650, 150);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(UiEventSystemTest, HandlersMayRemoveAndAddHandlersDuringAClick) {
  a.removeAllOnClick();
  std::vector<std::string> calls;
  Button::HandlerId first = 0, second = 0;
  // The ids are captured by reference because they are only assigned once addOnClick returns; the
  // handler reads them later, during the click.
  first = a.addOnClick([&] {
    calls.push_back("first");
    a.removeOnClick(first);
    // A removal counts at once, even for a handler whose turn has not come, while a handler added
    // during a click waits for the next one. Hence first, third on one tap and third, added on the
    // next.
    a.removeOnClick(second);
    a.addOnClick([&] { calls.push_back("added"); });
  });
  second = a.addOnClick([&] { calls.push_back("second"); });
  a.addOnClick([&] { calls.push_back("third"); });

  tap(150, 150);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  tap(150, 150);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
  EXPECT_FALSE(a.removeOnClick(first));

  // A handler that clears every handler, itself included, while it runs.
  a.removeAllOnClick();
  a.addOnClick([&] {
    // The handler goes on to use its captures after removing itself, so the button must keep a
    // running handler alive until it returns.
    a.removeAllOnClick();
    calls.push_back("cleared");
  });
  a.addOnClick([&] { calls.push_back("after clear"); });
  calls.clear();
  tap(150, 150);
  tap(150, 150);
  EXPECT_EQ(calls, (std::vector<std::string>{"cleared"}));
  EXPECT_EQ(a.clickHandlerCount(), 0u);
}

TEST_F(UiEventSystemTest, AControlThatLeavesTheScreenOrStopsTakingPressesKeepsNoSelection) {
  auto& probe = world.createObject("Probe").addComponent<SelectionProbe>();
  struct Case {
    const char* what;
    std::function<void(Button&)> onClick;
  };
  const std::vector<Case> cases = {
      {"hides itself", [](Button& button) { button.object().setActive(false); }},
      {"hides its screen", [](Button& button) { button.object().parent()->setActive(false); }},
      {"turns inert", [](Button& button) { button.setInteractable(false); }},
  };
  for (const Case& c : cases) {
    Object& screen = world.createObject("Screen", &canvasObject);
    place(screen, 0, 0, 1080, 1920);
    Button& play = addButton("Play", 100, 800, 200, 100, &screen);
    // Capturing play and c by reference holds because the only tap on this button comes before the
    // screen is destroyed and the loop moves on.
    play.addOnClick([&play, &c] { c.onClick(play); });
    tap(150, 850);
    EXPECT_FALSE(probe.seen.back()) << c.what << ": the steps of the click's own frame see no selection";
    EXPECT_EQ(events.selected(), nullptr) << c.what;
    world.destroy(screen);
    frame();
  }
  // A control hidden by a step, between frames, lets go of the selection by the next frame.
  tap(150, 150);
  ASSERT_EQ(events.selected(), &a);
  // Hidden after the tick has ended, so the selection must be dropped early in the next one,
  // before the probe's update looks.
  a.object().setActive(false);
  frame();
  EXPECT_FALSE(probe.seen.back());
}

TEST_F(UiEventSystemTest, AGuardedPanelAnswersNoEarlyPressAndNoPressFromBeforeIt) {
  Object& panel = world.createObject("Prompt", &canvasObject);
  place(panel, 0, 0, 1080, 1920);
  panel.setActive(false);
  auto& guard = panel.addComponent<PressGuard>();
  Button& answer = addButton("Answer", 400, 400, 300, 150, &panel);
  int& answers = countClicks(answer);
  // The guard time in 60 Hz frames, rounded down: 0.5 seconds would give 30.
  const int guardFrames = static_cast<int>(guard.seconds * 60);

  // A press that began before the panel showed, released over its control later.
  down(500, 450);
  frame();
  panel.setActive(true);
  // Waits past the guard time, so the release can only be refused because its press came before
  // the panel.
  for (int i = 0; i < guardFrames + 5; ++i) frame();
  up(500, 450);
  frame();
  EXPECT_EQ(answers, 0) << "a press from before it showed";

  // Hiding and showing again must restart the guard: the panel had already been up longer than the
  // guard time.
  panel.setActive(false);
  frame();
  panel.setActive(true);
  frame();
  tap(500, 450);
  EXPECT_EQ(answers, 0) << "a tap in its first moment";
  EXPECT_EQ(events.selected(), &answer) << "but the tap is the panel's, not the game's behind it";
  // Together with the frame and the tap above, this passes the guard time even if guardFrames was
  // rounded down.
  for (int i = 0; i < guardFrames; ++i) frame();
  tap(500, 450);
  EXPECT_EQ(answers, 1) << "once it has been on show a while";
  EXPECT_EQ(clicksA, 0);
}

TEST_F(UiEventSystemTest, ProgrammaticClickSelectsAndClicksLikeATap) {
  EXPECT_TRUE(events.click(b));
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(events.selected(), &b);
  // Only the event system is asked from here on, since b refers to a destroyed button.
  world.destroy(b.object());
  frame();
  EXPECT_FALSE(events.hasSelection()) << "a destroyed control is no longer selected";
}

}  // namespace
}  // namespace eng::ui
