// The headless runner: reproducible dumps and clear errors for bad input.
#include "frontends/headless/lib/runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

headless::Options quietRun(const std::string& dataDir, int frames) {
  headless::Options o;
  o.dataDir = dataDir;
  o.frames = frames;
  o.quiet = true;
  return o;
}

std::string runDump(const std::string& dataDir, std::uint64_t seed) {
  headless::Options o = quietRun(dataDir, 120);
  o.seed = seed;
  headless::Runner r(o);
  r.run();
  return r.dump().dump(true);
}

TEST(HeadlessRunner, SameInputsAndSeedGiveIdenticalDumps) {
  test::TempDir a, b;
  std::string first = runDump(a.path(), 7);
  EXPECT_EQ(first, runDump(b.path(), 7));
  EXPECT_NE(first.find("\"frames\": 120"), std::string::npos);
}

// The dump carries the latest log lines and the count of all; log.txt in the data folder has every one.
TEST(HeadlessRunner, TheDumpKeepsTheLatestLogLinesAndTheFileKeepsThemAll) {
  test::TempDir dir;
  const int extra = static_cast<int>(headless::kDumpedLogLines) + 50;
  std::size_t total = 0;
  eng::Json log;
  {
    headless::Runner r(quietRun(dir.path(), 2));
    r.run();
    for (int i = 0; i < extra; ++i) eng::Log::info("line " + std::to_string(i));
    const eng::Json d = r.dump();
    log = d.get("log");
    total = static_cast<std::size_t>(d.get("logLines").asNumber());
  }
  ASSERT_EQ(log.items().size(), headless::kDumpedLogLines);
  EXPECT_EQ(log.items().back().asString(), "info: line " + std::to_string(extra - 1));
  EXPECT_GE(total, static_cast<std::size_t>(extra));
  std::ifstream file(dir.path() + "/log.txt");
  std::size_t inFile = 0;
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
      {"0 fly\n", "script line 1: expected a frame number >= 1"},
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
       std::vector<std::string>{"--frames -3", "--screen 10", "--bogus", "--script " + bad}) {
    int status = std::system((std::string(exe) + " " + args + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2) << args;
  }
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
