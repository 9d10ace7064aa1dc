// Crash safety of the preference store: a child process writes a new state
// every frame and is killed with SIGKILL, at random moments and at each step
// of a commit. The store it leaves must load as the last state the child had
// flushed or the one it was writing: whole, never a mix, never empty, never older.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/prefs_file.h"
#include "engine/core/world.h"
#include "tests/support/temp_dir.h"

namespace {

using Step = eng::FilePrefsBackend::CommitStep;

// Everything frame n stores. Keys come and go and the text grows and shrinks, so a
// file made of two states, or of part of one, cannot pass for a whole state.
eng::PrefMap stateOf(int n) {
  eng::PrefMap s;
  s["counter"] = n;
  s["counterTwice"] = 2 * n;
  s["half"] = static_cast<float>(n) * 0.5f;
  s["text"] = std::string(static_cast<std::size_t>(n % 40) * 50, static_cast<char>('a' + n % 26));
  if (n % 2) s["odd"] = n;
  s["k" + std::to_string(n % 7)] = std::string("frame ") + std::to_string(n);
  return s;
}

// Writes stateOf(frame) in each frame's step, as game code would; the world flushes at the frame's end.
class CounterWriter : public eng::ComponentOf<CounterWriter> {
 public:
  int next = 1;
  void onUpdate() override {
    eng::Prefs& p = world().prefs();
    p.deleteAll();
    for (auto& [key, value] : stateOf(next)) {
      if (auto* i = std::get_if<std::int32_t>(&value))
        p.setInt(key, *i);
      else if (auto* f = std::get_if<float>(&value))
        p.setFloat(key, *f);
      else
        p.setString(key, std::get<std::string>(value));
    }
    ++next;
  }
};

int counterIn(const eng::PrefMap& state) {
  auto it = state.find("counter");
  if (it == state.end()) return 0;
  auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : -1;
}

// The child: continues from what the store holds, one committed state per frame, and
// writes each frame number to the pipe once its flush has returned. Never returns.
[[noreturn]] void childWrites(const std::string& dir, int reportFd,
                              std::function<bool(Step, int frame)> faultHook, int maxFrames) {
  auto backend = std::make_shared<eng::FilePrefsBackend>(dir);
  eng::WorldConfig wc;
  wc.prefsBackend = backend;
  eng::World world(wc);
  CounterWriter& writer = world.createObject("Writer").addComponent<CounterWriter>();
  writer.next = counterIn(world.prefs().values()) + 1;
  if (faultHook) backend->setFaultHook([&](Step s) { return faultHook(s, writer.next - 1); });
  for (int i = 0; i < maxFrames; ++i) {
    world.tick(1.0f / 60.0f);
    const int done = writer.next - 1;
    if (::write(reportFd, &done, sizeof done) != sizeof done) ::_exit(3);
  }
  ::_exit(0);
}

struct Child {
  pid_t pid = -1;
  int readFd = -1;
  int lastReported = 0;  // the last frame whose flush had returned
  int reports = 0;

  // Reads one report, blocking; false at end of stream.
  bool readOne() {
    int n = 0;
    if (::read(readFd, &n, sizeof n) != sizeof n) return false;
    lastReported = n;
    ++reports;
    return true;
  }
  void killAndReap() {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (readOne()) {
    }
    ::close(readFd);
  }
};

Child startChild(const std::string& dir, std::function<bool(Step, int)> hook = nullptr,
                 int maxFrames = 1 << 30) {
  int fds[2];
  if (::pipe(fds) != 0) ADD_FAILURE() << "pipe";
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    eng::Log::addSink([](eng::LogLevel, std::string_view) {});  // the parent judges by the files alone
    childWrites(dir, fds[1], std::move(hook), maxFrames);
  }
  ::close(fds[1]);
  Child c;
  c.pid = pid;
  c.readFd = fds[0];
  return c;
}

// What a fresh launch finds.
struct Loaded {
  eng::PrefMap state;
  bool usedBackup = false;
  bool lostEverything = false;
};

Loaded loadStore(const std::string& dir) {
  eng::LogCapture log;
  Loaded l;
  l.state = eng::FilePrefsBackend(dir).load();
  l.usedBackup = log.contains("using the backup");
  l.lostEverything = log.contains("no usable saved state");
  return l;
}

::testing::AssertionResult isWholeStateOf(const eng::PrefMap& got, int n) {
  if (got != stateOf(n)) return ::testing::AssertionFailure() << "not the whole state of frame " << n;
  return ::testing::AssertionSuccess();
}

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

TEST(PrefsCrash, KilledAtRandomMomentsTheStoreLoadsTheLastFlushOrTheOneBeingWritten) {
  test::TempDir dir;
  const int kills = envInt("TALVERIN_CRASH_KILLS", 200);
  std::mt19937 rng(20260101);
  std::uniform_int_distribution<int> delayMicros(0, 15000);
  int loadedLast = 0, loadedWriting = 0, usedBackup = 0, leftTemp = 0;
  int expectedAtLeast = 0;
  for (int k = 0; k < kills; ++k) {
    Child child = startChild(dir.path());
    // Let it finish at least one flush, so there is always a state to lose.
    ASSERT_TRUE(child.readOne()) << "kill " << k << ": the child stopped before its first flush";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    child.killAndReap();
    ASSERT_GE(child.lastReported, expectedAtLeast);

    const std::string childTemp = dir.path() + "/prefs.dat.tmp." + std::to_string(child.pid);
    if (::access(childTemp.c_str(), F_OK) == 0) ++leftTemp;
    Loaded l = loadStore(dir.path());
    ASSERT_FALSE(l.lostEverything) << "kill " << k;
    ASSERT_FALSE(l.state.empty()) << "kill " << k << ": empty after frame " << child.lastReported
                                  << " was flushed";
    const int n = counterIn(l.state);
    ASSERT_TRUE(n == child.lastReported || n == child.lastReported + 1)
        << "kill " << k << ": loaded frame " << n << ", last flushed " << child.lastReported;
    ASSERT_TRUE(isWholeStateOf(l.state, n)) << "kill " << k;
    (n == child.lastReported ? loadedLast : loadedWriting) += 1;
    usedBackup += l.usedBackup;
    expectedAtLeast = n;
  }
  std::printf(
      "[ crash    ] %d kills: %d loaded the last flush, %d the state being written; %d left a temp file, "
      "%d loads used the backup; %d frames committed\n",
      kills, loadedLast, loadedWriting, leftTemp, usedBackup, expectedAtLeast);
}

// The child dies exactly at a step of a chosen commit; a later launch finds the state that commit
// was replacing (before the rename) or the one it wrote (after), and carries on from it.
TEST(PrefsCrash, KilledAtEveryCommitStepTheStoreLoadsTheOldOrTheNewStateAndCarriesOn) {
  struct Case {
    Step step;
    int frame;       // the commit the child dies in (frame 1 is the first commit ever)
    bool newIsKept;  // the rename had happened
  } cases[] = {
      {Step::AfterTempWrite, 1, false}, {Step::BeforeRename, 1, false}, {Step::AfterRename, 1, true},
      {Step::AfterTempWrite, 2, false}, {Step::BeforeRename, 2, false}, {Step::AfterRename, 2, true},
      {Step::AfterTempWrite, 5, false}, {Step::BeforeRename, 5, false}, {Step::AfterRename, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(static_cast<int>(c.step)) + ", commit " + std::to_string(c.frame));
    test::TempDir dir;
    Child child = startChild(dir.path(), [c](Step s, int frame) {
      if (s == c.step && frame == c.frame) ::raise(SIGKILL);
      return true;
    });
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    while (child.readOne()) {
    }
    ::close(child.readFd);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(child.lastReported, c.frame - 1);

    Loaded l = loadStore(dir.path());
    EXPECT_FALSE(l.lostEverything);
    const int want = c.newIsKept ? c.frame : c.frame - 1;
    if (want == 0) {
      EXPECT_TRUE(l.state.empty()) << "nothing was committed yet";
    } else {
      EXPECT_TRUE(isWholeStateOf(l.state, want));
    }

    // The next launch carries on over whatever the crash left behind.
    Child next = startChild(dir.path(), nullptr, 3);
    int nextStatus = 0;
    ::waitpid(next.pid, &nextStatus, 0);
    while (next.readOne()) {
    }
    ::close(next.readFd);
    ASSERT_TRUE(WIFEXITED(nextStatus) && WEXITSTATUS(nextStatus) == 0);
    EXPECT_EQ(next.lastReported, want + 3);
    Loaded after = loadStore(dir.path());
    EXPECT_TRUE(isWholeStateOf(after.state, want + 3));
    EXPECT_FALSE(after.usedBackup);
  }
}

}  // namespace
