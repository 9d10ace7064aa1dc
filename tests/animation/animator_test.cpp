// Animator playback: events, speed, triggers, stopping and pausing.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_module.h"
#include "engine/core/world.h"

namespace {

constexpr float kDt = 0.125f;  // exact in binary, so event times land on frames

using ClipPtr = std::shared_ptr<eng::AnimationClip>;

// Height rises from 0 to `length` over `length` seconds, so y equals the clip time in seconds and
// tests can read the pose as a clock.
ClipPtr makeClip(const char* name, float length, bool loop, std::vector<eng::AnimationEvent> events) {
  auto clip = std::make_shared<eng::AnimationClip>(name, length, loop);
  clip->addPosition("", {{0, {0, 0, 0}}, {length, {0, length, 0}}}, eng::Axes::Y);
  for (auto& e : events) clip->addEvent(e.time, e.name);
  return clip;
}

// Records "name@frame" for each event it listens to.
struct Recorder : eng::ComponentOf<Recorder> {
  std::vector<std::string> names;
  std::vector<std::string> heard;
  std::function<void(const std::string&)> extra;
  explicit Recorder(std::vector<std::string> n) : names(std::move(n)) {}
  // Runs while the component is being added, so the names come in through the constructor and the
  // animator must already be on the object.
  void onCreate() override {
    auto* animator = getComponent<eng::Animator>();
    // `name` is captured by copy, since the handler outlives this loop.
    for (const std::string& name : names)
      animator->onEvent(name, *this, [this, name] {
        // The frame count is 1 during the first tick, so at kDt an event at time t > 0 in an
        // unscaled first pass lands on frame t / 0.125; 0.5 s gives "@4".
        heard.push_back(name + "@" + std::to_string(world().time().frameCount));
        // Called after the entry is stored, so an event whose handler changes playback is still in
        // `heard`.
        if (extra) extra(name);
      });
  }
  int count(const std::string& name) const {
    int n = 0;
    // rfind with position 0 matches only at the start of the string. The "@" keeps a short name
    // from matching a longer one: "E" does not count "End@8".
    for (const auto& h : heard) n += h.rfind(name + "@", 0) == 0;
    return n;
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The members are initialised before this body, so the object already exists when the module is
  // added. Animators come later, in single() or in the tests themselves.
  AnimatorTest() { world.addModule(std::make_unique<eng::AnimationModule>()); }

  // An object with an animator playing a one-state controller, and a recorder of `listen`.
  eng::Animator& single(ClipPtr clip, std::vector<std::string> listen) {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->addState("Main", std::move(clip));
    auto& animator = object.addComponent<eng::Animator>(controller);
    // Added after the animator, because the recorder's onCreate looks the animator up.
    recorder = &object.addComponent<Recorder>(std::move(listen));
    return animator;
  }
  void run(int frames, float dt = kDt) {
    for (int i = 0; i < frames; ++i) world.tick(dt);
  }

  eng::World world;
  eng::Object& object = world.createObject("Animated");
  // Points at a component held by `object`. It stays null until single() or a derived fixture sets
  // it, so tests that build their own controller must not use it.
  Recorder* recorder = nullptr;
};

TEST_F(AnimatorTest, EventFiresOnceWhenTheClipReachesIt) {
  auto& animator = single(makeClip("Fall", 1, false, {{0.5f, "Strike"}}), {"Strike"});
  // Three frames reach 0.375 s, one frame short of the event at 0.5 s.
  run(3);
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_NEAR(animator.normalizedTime(), 0.375f, 1e-6f);
  EXPECT_NEAR(object.localPosition().y, 0.375f, 1e-6f) << "the pose follows the clip's time";
  run(1);
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"Strike@4"});
  // Runs to 1.75 s of world time, well past the clip's end, to show that holding the last pose
  // does not fire the event again.
  run(10);
  EXPECT_EQ(recorder->heard.size(), 1u);
  EXPECT_EQ(animator.normalizedTime(), 1);
  EXPECT_TRUE(animator.isInState("Main")) << "a non-looping clip with no next state holds its end";
}

TEST_F(AnimatorTest, EventAtZeroFiresWhenTheStateStartsAndOnEveryRestart) {
  auto& animator = single(makeClip("Pop", 1, false, {{0, "Start"}, {1, "End"}}), {"Start", "End"});
  // The first step covers 0 to 0.125 s, and its starting point counts as crossed; otherwise an
  // event at 0 would be missed.
  run(1);
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"Start@1"});
  run(9);
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Start@1", "End@8"}));
  // play() on the current state rewinds it, but "Start" is heard on the next tick, frame 11, and
  // not inside this call.
  animator.play("Main");
  run(1);
  EXPECT_EQ(recorder->heard.back(), "Start@11");
  EXPECT_EQ(recorder->count("Start"), 2);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndAChangeMidwayStillFiresOnce) {
  auto& animator = single(makeClip("Fall", 2, false, {{1, "Strike"}}), {"Strike"});
  animator.setSpeed(0.5f);
  // Four frames of 0.125 s at half speed.
  run(4);  // t = 0.25
  EXPECT_NEAR(animator.stateTime(), 0.25f, 1e-6f);
  animator.setSpeed(8);
  run(1);  // jumps from 0.25 to 1.25, across the event
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"Strike@5"});
  animator.setSpeed(-1);
  // With the speed held at 0, time neither runs back over the event at 1 s nor fires it again.
  run(2);
  EXPECT_NEAR(animator.stateTime(), 1.25f, 1e-6f) << "a negative speed counts as 0";
  EXPECT_EQ(recorder->heard.size(), 1u);
}

// One tick of `dt` seconds on a clip one second long, and how often its single event should fire
// in that tick.
struct LargeStepCase {
  float eventTime;
  bool loop;
  float dt;
  int expected;
};

class AnimatorLargeStep : public AnimatorTest, public ::testing::WithParamInterface<LargeStepCase> {};

TEST_P(AnimatorLargeStep, FiresOncePerPassCrossed) {
  const LargeStepCase& c = GetParam();
  single(makeClip("Clip", 1, c.loop, {{c.eventTime, "E"}}), {"E"});
  run(1, c.dt);
  EXPECT_EQ(recorder->count("E"), c.expected);
}

// In the second case 2.75 s crosses the event at 0.5, 1.5 and 2.5, so it fires three times. In the
// last, 0.5 s stops short of 0.75 and nothing fires.
INSTANTIATE_TEST_SUITE_P(Animators, AnimatorLargeStep,
                         ::testing::Values(LargeStepCase{0.5f, false, 5, 1},  // one pass only
                                           LargeStepCase{0.5f, true, 2.75f, 3},
                                           LargeStepCase{0, true, 2.5f, 3},  // passes start at 0, 1, 2
                                           LargeStepCase{1, true, 2.5f, 2},  // passes end at 1, 2
                                           LargeStepCase{0.75f, true, 0.5f, 0}));

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoop) {
  auto& animator = single(makeClip("Spin", 0.5f, true, {{0, "Top"}, {0.25f, "Mid"}}), {"Top", "Mid"});
  // A pass takes four frames. "Mid" falls on frames 2, 6, 10, 14 and 18; "Top" falls on frame 1
  // and then on each pass boundary, at 4, 8, 12, 16 and 20.
  run(20);  // 2.5 s: five passes, the sixth starting on the last frame
  EXPECT_EQ(recorder->count("Mid"), 5);
  EXPECT_EQ(recorder->count("Top"), 6);
  // The order heard is Top@1, Mid@2, Top@4, Mid@6, so the odd entries here are "Mid".
  EXPECT_EQ(recorder->heard[1], "Mid@2");
  EXPECT_EQ(recorder->heard[3], "Mid@6");
  // The last frame ends exactly on a pass boundary, where the time has wrapped to 0 instead of
  // staying at 0.5.
  EXPECT_NEAR(animator.stateTime(), 0, 1e-6f);
}

// Two states: "PlayAnim" leads from the looping idle to the attack, and the attack goes back to
// idle by itself after 0.5 s, which is four frames. The attack takes no trigger, so one set during
// it has to wait.
class AnimatorTriggers : public AnimatorTest {
 protected:
  AnimatorTriggers() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->addState("Idle", makeClip("Idle", 1, true, {})).on("PlayAnim", "Attack");
    controller->addState("Attack", makeClip("Attack", 0.5f, false, {{0.25f, "Hit"}})).then("Idle");
    animator = &object.addComponent<eng::Animator>(controller);
    recorder = &object.addComponent<Recorder>(std::vector<std::string>{"Hit"});
  }
  eng::Animator* animator;
};

TEST_F(AnimatorTriggers, TriggerTakesItsTransitionAndIsConsumed) {
  run(2);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->setTrigger("PlayAnim");
  EXPECT_TRUE(animator->isTriggerSet("PlayAnim"));
  // The tick that takes the trigger also moves the attack on by 0.125 s. The attack is therefore
  // at 0.25 s on frame 4, where "Hit" fires, and ends on frame 6.
  run(1);
  EXPECT_EQ(animator->currentState(), "Attack");
  EXPECT_FALSE(animator->isTriggerSet("PlayAnim"));
  run(1);
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"Hit@4"});
  run(2);
  EXPECT_EQ(animator->currentState(), "Idle") << "the attack returns to idle when it ends";
}

TEST_F(AnimatorTriggers, TriggerWaitsForAStateThatTakesItAndCanBeReset) {
  animator->play("Attack");
  animator->setTrigger("PlayAnim");  // the attack has no transition on it
  // Three frames bring the attack to 0.375 s, past "Hit" but before its end at 0.5 s.
  run(3);
  EXPECT_EQ(animator->currentState(), "Attack");
  EXPECT_TRUE(animator->isTriggerSet("PlayAnim"));
  run(1);  // the attack ends, idle takes the waiting trigger in the same step
  EXPECT_EQ(animator->currentState(), "Attack");
  EXPECT_EQ(recorder->count("Hit"), 1);
  // Four more frames finish the second attack, so idle is current when the trigger is set and
  // reset below. No tick comes between those two calls, so idle never sees the trigger.
  run(4);
  animator->setTrigger("PlayAnim");
  animator->resetTrigger("PlayAnim");
  run(4);
  EXPECT_EQ(animator->currentState(), "Idle");
  // Both hits belong to the two earlier attacks; a trigger that survived its reset would have
  // added a third.
  EXPECT_EQ(recorder->count("Hit"), 2);
}

TEST_F(AnimatorTriggers, UnknownNamesAreLoggedAndIgnored) {
  // Must be in place before the calls whose messages it is to catch.
  eng::LogCapture log;
  EXPECT_FALSE(animator->play("Nope"));
  animator->setTrigger("Nope");
  EXPECT_TRUE(log.contains("no state \"Nope\""));
  EXPECT_TRUE(log.contains("no trigger \"Nope\""));
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, StoppedOrDisabledAnimatorsHoldAndHidingRewinds) {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("Idle", makeClip("Idle", 4, false, {}));
  controller->addState("Feature", makeClip("Feature", 4, false, {}));
  auto& animator = object.addComponent<eng::Animator>(controller);
  animator.play("Feature");
  run(2);
  EXPECT_NEAR(object.localPosition().y, 0.25f, 1e-6f);

  animator.stop();
  EXPECT_FALSE(animator.isPlaying());
  // A height the clip would not write at this time, so a single write by the stopped animator
  // would show up as 0.25.
  object.setLocalPosition({0, 7, 0});
  run(2);
  EXPECT_NEAR(animator.stateTime(), 0.25f, 1e-6f);
  EXPECT_EQ(object.localPosition().y, 7) << "a stopped animator writes nothing";

  // Playing again after stop() starts the state from 0 instead of going on from 0.25 s; the check
  // after the disabled frames relies on that.
  animator.play("Feature");
  animator.setEnabled(false);
  run(2);
  EXPECT_EQ(animator.stateTime(), 0);
  animator.setEnabled(true);
  run(2);
  EXPECT_NEAR(animator.stateTime(), 0.25f, 1e-6f) << "switching the component off only pauses";
  EXPECT_EQ(animator.currentState(), "Feature");

  // Unlike setEnabled, hiding the whole object forgets the state as well as the time. "Idle" comes
  // back because it is the controller's first state.
  object.setActive(false);
  object.setActive(true);
  EXPECT_EQ(animator.currentState(), "Idle") << "showing the object again starts over";
  EXPECT_EQ(animator.stateTime(), 0);
}

// A handler may call play() while the animator is still working through a step. The rest of that
// step is then dropped: no later event of the old state fires, and the new state starts on the
// next tick.
TEST_F(AnimatorTest, HandlerThatChangesPlaybackCutsTheStepShort) {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("A", makeClip("A", 1, false, {{0.25f, "Switch"}, {0.5f, "Late"}}));
  controller->addState("B", makeClip("B", 1, false, {{0, "BStart"}}));
  auto& animator = object.addComponent<eng::Animator>(controller);
  auto& rec = object.addComponent<Recorder>(std::vector<std::string>{"Switch", "Late", "BStart"});
  // Set after the recorder is added but before the first tick, which is early enough because
  // handlers run only during ticks here. The captured animator reference must stay valid as long
  // as the recorder can call this.
  rec.extra = [&](const std::string& name) {
    if (name == "Switch") animator.play("B");
  };
  run(1, 1.0f);  // crosses both events of A in one step
  EXPECT_EQ(rec.heard, std::vector<std::string>{"Switch@1"}) << "A's later event belongs to a dropped pass";
  EXPECT_EQ(animator.currentState(), "B");
  run(1);
  EXPECT_EQ(rec.heard.back(), "BStart@2");
}

TEST_F(AnimatorTest, HandlersOfADestroyedOwnerNoLongerRunAndCanBeRemoved) {
  // This recorder listens to no event; it only serves as the owner of the handler added further
  // down.
  auto& animator = single(makeClip("Loop", 0.25f, true, {{0, "Beat"}}), {});
  auto& other = world.createObject("Listener");
  auto& listener = other.addComponent<Recorder>(std::vector<std::string>{});
  int beats = 0, kept = 0;
  animator.onEvent("Beat", listener, [&] { ++beats; });
  animator.onEvent("Beat", *recorder, [&] { ++kept; });
  // A pass lasts two frames. The beat at 0 is heard on frame 1 and the start of the second pass on
  // frame 2.
  run(2);  // beats at the start and at the end of the first pass
  EXPECT_EQ(beats, 2);
  // Destroys only the component, not its object, and without removeEventHandlers. The handler must
  // stop because its owner has gone.
  world.destroy(listener);
  run(3);  // the next beat comes on frame 4, after the listener has gone
  EXPECT_EQ(beats, 2);
  EXPECT_EQ(kept, 3);
  animator.removeEventHandlers(*recorder);
  // Covers frames 6 and 7. A beat is due on frame 6, so a handler left behind would raise `kept`
  // to 4.
  run(2);
  EXPECT_EQ(kept, 3);
}

}  // namespace
