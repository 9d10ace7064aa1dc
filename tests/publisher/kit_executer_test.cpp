// The main-thread queue: actions from any thread run once, in order, in the next frame.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "publisher/kit/main_thread_executer.h"
#include "tests/publisher/kit_fixture.h"

namespace kit_test {
namespace {

using zsk::MainThreadExecuter;

// Posts actions to the executer from the test, from other threads and from running actions, then
// ticks the world, whose frames drain the queue. Actions leave their mark in captured locals, so a
// test can tell when, where and how often each ran. The helper below creates the executer in the
// test's world, since Instance fails until Initialize has been called.
class KitExecuter : public KitTest {
 protected:
  // Initialize may be called again without harm, so a test can use this whenever it needs the
  // executer.
  MainThreadExecuter& executer() {
    MainThreadExecuter::Initialize(world());
    auto found = MainThreadExecuter::Instance();
    EXPECT_TRUE(found) << found.error();
    return *found.value();
  }
};

TEST_F(KitExecuter, ReadBeforeInitializeFailsWithItsError) {
  auto found = MainThreadExecuter::Instance();
  EXPECT_FALSE(found);
  EXPECT_EQ(found.value(), nullptr);
  EXPECT_NE(found.error().find("must"), std::string::npos);
  EXPECT_NE(found.error().find("main thread"), std::string::npos);

  MainThreadExecuter::Initialize(world());
  MainThreadExecuter::Initialize(world());  // a second call makes nothing new
  ASSERT_TRUE(MainThreadExecuter::Instance());
  eng::Object* object = world().find("__ZentropeMainThreadExecuter");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->getComponent<MainThreadExecuter>(), MainThreadExecuter::Instance().value());
  // Looking up by name finds one object even if there were two, so the components are counted as
  // well.
  std::vector<MainThreadExecuter*> all;
  world().findComponents(all);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(KitExecuter, ActionFromAnotherThreadRunsInTheNextFrameOnTheMainThread) {
  MainThreadExecuter& ex = executer();
  frames();  // the executer's first frame
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  // Stays 0 until the action stores the frame it ran in.
  std::uint64_t ranInFrame = 0;
  // The helper joins its thread before returning, so the action is surely queued by the time of
  // the next check.
  onNativeThread([&] {
    ex.RunOnMainThread([&] {
      ranOn = std::this_thread::get_id();
      ranInFrame = world().time().frameCount;
    });
  });
  EXPECT_EQ(ranInFrame, 0u);  // queued, not run
  const std::uint64_t queuedIn = world().time().frameCount;
  frames();
  // The frame counter has already moved on when actions run: one queued while it reads 1 sees 2.
  EXPECT_EQ(ranInFrame, queuedIn + 1);
  EXPECT_EQ(ranOn, mainThread);
}

TEST_F(KitExecuter, ActionsRunInQueueOrderOnceEachAndLateOnesWaitAFrame) {
  MainThreadExecuter& ex = executer();
  Journal ran;
  ex.RunOnMainThread([&] { ran.push_back("a"); });
  ex.RunOnMainThread([&] {
    ran.push_back("b");
    // Queued while the list runs: next frame.
    ex.RunOnMainThread([&] { ran.push_back("late"); });
  });
  ex.RunOnMainThread([&] { ran.push_back("c"); });
  frames();
  // The action posted by b is left out of the running batch; otherwise "late" would follow "c"
  // here. It also means an action that posts itself again cannot hold up a frame forever.
  EXPECT_EQ(ran, (Journal{"a", "b", "c"}));
  frames();
  EXPECT_EQ(ran, (Journal{"a", "b", "c", "late"}));
  // Extra frames would show any action that stayed in the queue and ran again.
  frames(3);
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_EQ(ex.pendingCount(), 0u);
}

TEST_F(KitExecuter, FailedActionIsLoggedAndTheOthersStillRunOnce) {
  MainThreadExecuter& ex = executer();
  Journal ran;
  ex.RunOnMainThread([&] { ran.push_back("before"); });
  // A checked action reports failure by returning false, and the text given with it becomes the
  // end of the logged line.
  ex.RunCheckedOnMainThread(
      [&] {
        ran.push_back("failing");
        return false;
      },
      "deliver promotion result");
  ex.RunCheckedOnMainThread(
      [&] {
        ran.push_back("fine");
        return true;
      },
      "fine");
  ex.RunOnMainThread(nullptr);  // an empty action is refused, not run
  // Capturing starts after the posts, so the one expected line must come from running the actions.
  eng::LogCapture capture;
  frames();
  EXPECT_EQ(ran, (Journal{"before", "failing", "fine"}));
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, eng::LogLevel::Error);
  EXPECT_EQ(capture.lines()[0].text, "ZentropeSDK > A main-thread action failed: deliver promotion result");
  // A failed action is dropped like the others and not tried again, so the journal stays at three.
  frames(2);
  EXPECT_EQ(ran.size(), 3u);
}

#ifndef __EMSCRIPTEN__
TEST_F(KitExecuter, ManyThreadsQueueingWhileFramesRunLoseAndRepeatNothing) {
  MainThreadExecuter& ex = executer();
  constexpr int kThreads = 6, kEach = 300;
  std::vector<int> runs(kThreads * kEach, 0);  // touched on the main thread only
  std::atomic<int> started{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      ++started;
      // The slot is captured by value because the action runs later, when i has changed. Thread 2
      // at round 5 owns slot 605, so the 1800 slots never overlap.
      for (int i = 0; i < kEach; ++i) ex.RunOnMainThread([&runs, slot = t * kEach + i] { ++runs[slot]; });
    });
  while (started.load() < kThreads) frames();
  for (int i = 0; i < 50; ++i) frames();  // frames run while the threads post
  for (auto& t : threads) t.join();
  // After the joins nothing more can be posted, so one frame empties what is left.
  frames();
  for (int slot = 0; slot < kThreads * kEach; ++slot) ASSERT_EQ(runs[slot], 1) << slot;
}
#endif

TEST_F(KitExecuter, PostingAfterTheExecuterIsGoneIsDropped) {
  // The queue is held through its own handle, which can still be asked after the executer is gone
  // and then answers false.
  auto queue = executer().queue();
  bool ran = false;
  EXPECT_TRUE(queue->post([&] { ran = true; }));
  // Destruction waits for the end of the frame, so the action posted above still gets its run.
  world().destroy(*world().find("__ZentropeMainThreadExecuter"));
  frames();  // destroyed at the end of this frame, after its step ran the action
  EXPECT_TRUE(ran);
  EXPECT_FALSE(queue->post([] {}));
  EXPECT_FALSE(MainThreadExecuter::Instance());
}

}  // namespace
}  // namespace kit_test
