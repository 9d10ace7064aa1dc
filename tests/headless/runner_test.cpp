// The headless runner: reproducible dumps and clear errors for bad input.
#include "frontends/headless/lib/runner.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/data_dir_lock.h"
#include "engine/core/file_size_signal.h"
#include "tests/support/temp_dir.h"

namespace {

headless::Options quietRun(const std::string& dataDir, int frames) {
  headless::Options o;
  o.dataDir = dataDir;
  o.frames = frames;
  o.quiet = true;
  return o;
}

// The seed and the data folder are the only inputs that vary between calls; the frame count is
// fixed at 120, which the test below looks for in the text.
std::string runDump(const std::string& dataDir, std::uint64_t seed) {
  headless::Options o = quietRun(dataDir, 120);
  o.seed = seed;
  headless::Runner r(o);
  r.run();
  return r.dump().dump(true);
}

TEST(HeadlessRunner, SameInputsAndSeedGiveIdenticalDumps) {
  // Two empty folders, so the second run can't pick up files that the first one left. Equal dumps
  // also show that the folder's path doesn't leak into them.
  test::TempDir a, b;
  std::string first = runDump(a.path(), 7);
  EXPECT_EQ(first, runDump(b.path(), 7));
  EXPECT_NE(first.find("\"frames\": 120"), std::string::npos);
}

// The dump carries the latest log lines and the count of all; log.txt in the data folder has every one
// (while they fit under its cap).
TEST(HeadlessRunner, TheDumpKeepsTheLatestLogLinesAndTheFileKeepsThemAll) {
  test::TempDir dir;
  // Fifty more lines than a dump holds, so the oldest must drop out of the dump while the file
  // keeps them.
  const int extra = static_cast<int>(headless::kDumpedLogLines) + 50;
  std::size_t total = 0;
  eng::Json log;
  {
    // The runner lives in an inner scope and is gone before log.txt is read back; what the checks
    // need from the dump is kept outside.
    headless::Runner r(quietRun(dir.path(), 2));
    r.run();
    for (int i = 0; i < extra; ++i) eng::Log::info("line " + std::to_string(i));
    const eng::Json d = r.dump();
    log = d.get("log");
    total = static_cast<std::size_t>(d.get("logLines").asNumber());
  }
  ASSERT_EQ(log.items().size(), headless::kDumpedLogLines);
  EXPECT_EQ(log.items().back().asString(), "info: line " + std::to_string(extra - 1));
  // At least, not exactly: the total also counts lines logged by the run itself.
  EXPECT_GE(total, static_cast<std::size_t>(extra));
  std::ifstream file(dir.path() + "/log.txt");
  std::size_t inFile = 0;
  // A match at position 0 means the line starts with this prefix, and the comparison adds 1 or 0.
  // The file writes the level in brackets, where the dump writes "info: ".
  for (std::string line; std::getline(file, line);) inFile += line.rfind("[info] line ", 0) == 0;
  EXPECT_EQ(inFile, static_cast<std::size_t>(extra));
}

TEST(HeadlessRunner, BadScriptLinesNameTheLine) {
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      {"# ok\nabc tap 1 2\n", "script line 2: expected a frame number"},
      {"5 fly 1 2\n", "script line 1: unknown verb \"fly\""},
      {"5 \x1b[31mred 1 2\n", "script line 1: unknown verb \"\\x1B[31mred\""},  // shown, not acted on
      {"0 fly\n", "script line 1: expected a frame number from 1 to"},
      {"3\n", "script line 1: a verb must follow"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(headless::parseScript(c.script, headless::Runner::verbs(), &error)) << c.script;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(HeadlessRunner, BadCommandLinesExitWithCodeTwo) {
  const char* exe = std::getenv("TALVERIN_HEADLESS");
  if (!exe) GTEST_SKIP() << "TALVERIN_HEADLESS is set by CTest";
  test::TempDir dir;
  std::string bad = dir.path() + "/bad.script";
  std::ofstream(bad) << "10 nonsense\n";
  for (const std::string& args :
       std::vector<std::string>{"--frames -3", "--screen 10", "--bogus", "--script " + bad,
                                "--script " + dir.path(), "--replay " + dir.path()}) {
    int status = std::system((std::string(exe) + " " + args + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2) << args;
  }
}

// A data folder where nothing behaves as files do (the process's own /proc entry): the session
// says what it cannot do and runs to its end instead of aborting.
TEST(HeadlessRunner, ADataFolderInsideProcRunsToItsEnd) {
  const char* exe = std::getenv("TALVERIN_HEADLESS");
  if (!exe) GTEST_SKIP() << "TALVERIN_HEADLESS is set by CTest";
  if (!std::filesystem::exists("/proc/self/status")) GTEST_SKIP() << "no /proc here";
  const int status =
      std::system((std::string(exe) + " --quiet --frames 30 --data-dir /proc/self >/dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Under a file size limit, a year's log and events left by an older build are rotated instead of
// grown past it (which would end the process with SIGXFSZ), the older file keeps only their last
// lines, and the session runs to its end.
TEST(HeadlessRunner, UnderAFileSizeLimitTheLogsRotateAndTheSessionRuns) {
  const char* exe = std::getenv("TALVERIN_HEADLESS");
  if (!exe) GTEST_SKIP() << "TALVERIN_HEADLESS is set by CTest";
  test::TempDir dir;
  const std::string line = "a line from last year\n";
  std::string year;
  while (year.size() < (2u << 20)) year += line;
  std::ofstream(dir.path() + "/log.txt") << year;
  std::ofstream(dir.path() + "/analytics.jsonl") << year;
  const std::string run =
      "ulimit -f 1024; exec " + std::string(exe) + " --quiet --frames 30 --data-dir " + dir.path();
  const int status = std::system(("sh -c '" + run + "' >/dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const char* name : {"log.txt", "analytics.jsonl"}) {
    const std::string path = dir.path() + "/" + name;
    const auto kept = std::filesystem::file_size(path + ".1");
    EXPECT_LE(kept, headless::kLogFileBytes) << name << ": the last of the old lines are the older file";
    EXPECT_GT(kept, headless::kLogFileBytes - line.size()) << name;
    EXPECT_EQ(kept % line.size(), 0u) << name << ": whole lines";
    EXPECT_GT(std::filesystem::file_size(path), 0u) << name;
    EXPECT_LE(std::filesystem::file_size(path), headless::kLogFileBytes) << name;
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/prefs.dat"));
}

// A log file that cannot be written (here: no file may grow under the size limit) is said once,
// and the session plays on.
TEST(HeadlessRunner, ALogFileThatCannotBeWrittenIsReportedOnce) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node has no file size limit";
#else
  test::TempDir dir;
  eng::LogCapture log;
  eng::ignoreFileSizeSignal();
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit none = before;
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  {
    headless::Runner r(quietRun(dir.path(), 30));
    EXPECT_EQ(r.run(), 0);
    eng::Log::info("one more line");
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::size_t said = 0;
  for (const auto& line : log.lines())
    said += line.text.rfind("log: cannot write " + dir.path() + "/log.txt", 0) == 0;
  EXPECT_EQ(said, 1u);
#endif
}

// One session per data folder: a second one on the same folder says so and exits with 3, touching nothing.
TEST(HeadlessRunner, ASecondSessionOnTheSameDataFolderRefusesToStart) {
  const char* exe = std::getenv("TALVERIN_HEADLESS");
  if (!exe) GTEST_SKIP() << "TALVERIN_HEADLESS is set by CTest";
  test::TempDir dir, out;
  const std::string run =
      std::string(exe) + " --quiet --frames 5 --data-dir " + dir.path() + " 2>" + out.path() + "/err";
  eng::DataDirLock first;
  std::string why;
  ASSERT_EQ(first.acquire(dir.path(), &why), eng::DataDirLock::Result::Held) << why;
  eng::DataDirLock again;
  EXPECT_EQ(again.acquire(dir.path(), &why), eng::DataDirLock::Result::InUse) << "even from the same process";
  EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 3);
  std::ifstream err(out.path() + "/err");
  const std::string said((std::istreambuf_iterator<char>(err)), {});
  EXPECT_NE(said.find("is in use by another session"), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/prefs.dat"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/log.txt"));
  first.release();
  EXPECT_EQ(WEXITSTATUS(std::system(run.c_str())), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/prefs.dat"));
}

}  // namespace

namespace {

TEST(HeadlessRunner, ListedControlsNameWhatTheyCallOnceTheSceneHasStarted) {
  headless::Runner r(quietRun("", 0));
  auto& scenes = r.app().world().scenes();
  for (int i = 0; i < 600 && scenes.loadsCompleted() < 2; ++i) r.app().frame(headless::kFrameTime);
  int unbound = 0;
  bool tile = false, buy = false, day = false;
  for (const std::string& line : headless::listControls(r.app())) {
    unbound += line.find("(unbound)") != std::string::npos;
    tile |= line == "Canvas/ShopUI/TileButtons/ShopTile3 -> ShopManager.OnItemClicked(3)";
    buy |= line == "Canvas/ShopUI/BuyButtonHolder/BuyButton -> ShopManager.OnBuyClicked";
    day |= line == "Canvas/DailyRewardsPanel/Days/Day1 -> (calls nothing)";
  }
  EXPECT_EQ(unbound, 0);
  EXPECT_TRUE(tile && buy) << "bound when the shop opens, listed before";
  EXPECT_TRUE(day) << "the daily calendar only shows";
}

}  // namespace
