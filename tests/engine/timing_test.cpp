// Delayed calls and routines, driven only by the engine clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

constexpr float kDt = 1.0f / 60;

struct Host : eng::ComponentOf<Host> {
  std::vector<std::string> log;
  bool flag = false;
  std::uint64_t lastLateFrame = 0;
  // Marks "+late" when this frame's late step has already run.
  void mark(const std::string& what) {
    auto frame = world().time().frameCount;
    log.push_back(what + "@" + std::to_string(frame) + (lastLateFrame == frame ? "+late" : ""));
  }
  eng::Routine waits() {
    mark("begin");
    co_await eng::wait(0);
    mark("after0");
    co_await eng::wait(0.1f);
    mark("after0.1");
    co_await eng::nextFrame();
    mark("next");
    co_await eng::until([this] { return flag; });
    mark("until");
    co_await eng::endOfFrame();
    mark("eof");
  }
  eng::Routine forever() {
    for (;;) {
      co_await eng::nextFrame();
      mark("tick");
    }
  }
  void onLateUpdate() override { lastLateFrame = world().time().frameCount; }
};

Host& makeHost(eng::World& w) { return w.createObject("host").addComponent<Host>(); }

TEST(DelayedCalls, FireOnceOnTimeAndCancelByName) {
  eng::World w;
  auto& h = makeHost(w);
  int a = 0, b = 0, r = 0;
  h.invoke("A", 0.05f, [&] { ++a; });
  h.invoke("B", 0.05f, [&] { ++b; });
  h.invokeRepeating("R", 0.0f, 0.1f, [&] { ++r; });
  h.cancelInvoke("B");
  EXPECT_TRUE(h.isInvoking("A"));
  EXPECT_FALSE(h.isInvoking("B"));
  for (int i = 0; i < 2; ++i) w.tick(kDt);
  EXPECT_EQ(a, 0);
  w.tick(kDt);  // t = 0.05
  EXPECT_EQ(a, 1);
  for (int i = 0; i < 30; ++i) w.tick(kDt);  // t = 0.55
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(r, 6);  // at 0, 0.1, ..., 0.5
  h.cancelInvoke("R");
  w.destroy(h.object());
  w.tick(kDt);
  EXPECT_EQ(r, 6);
}

TEST(DelayedCalls, DestroyedOwnerCancelsItsCalls) {
  eng::World w;
  auto& h = makeHost(w);
  int fired = 0;
  h.invoke("X", 0.1f, [&] { ++fired; });
  w.destroy(h.object());
  for (int i = 0; i < 20; ++i) w.tick(kDt);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(w.delayedCalls().count(), 0u);
}

TEST(Routines, EveryWaitKindResumesWhenDue) {
  eng::World w;
  auto& h = makeHost(w);
  w.tick(kDt);  // frame 1
  h.log.clear();
  h.startRoutine(h.waits());
  // Started in frame 1 outside the frame: runs to the first wait at once.
  w.tick(kDt);                              // frame 2: wait(0) done
  for (int i = 0; i < 6; ++i) w.tick(kDt);  // frames 3..8; 0.1 s after frame 2 is frame 8
  w.tick(kDt);                              // frame 9: next frame
  w.tick(kDt);                              // frame 10: condition false
  h.flag = true;
  w.tick(kDt);  // frame 11: until, then end of frame after late step
  // Routines resume after per-frame steps and before late steps; end-of-frame waits after late steps.
  EXPECT_EQ(h.log, (std::vector<std::string>{"begin@1+late", "after0@2", "after0.1@8", "next@9", "until@11",
                                             "eof@11+late"}));
}

TEST(Routines, StopOnDestroyDeactivationAndRequest) {
  eng::World w;
  auto& h = makeHost(w);
  auto id = h.startRoutine(h.forever());
  w.tick(kDt);
  EXPECT_TRUE(w.routines().isRunning(id));
  h.stopRoutine(id);
  EXPECT_FALSE(w.routines().isRunning(id));

  h.startRoutine(h.forever());
  h.object().setActive(false);
  EXPECT_EQ(w.routines().count(), 0u) << "deactivation stops the object's routines";
  EXPECT_FALSE(h.startRoutine(h.forever())) << "no routine starts on an inactive object";

  h.object().setActive(true);
  h.startRoutine(h.forever());
  w.destroy(h.object());
  w.tick(kDt);
  EXPECT_EQ(w.routines().count(), 0u) << "destroy stops the owner's routines";
}

}  // namespace
