// The headless runner: reproducible dumps and clear errors for bad input.
#include "frontends/headless/lib/runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

std::string runDump(const std::string& dataDir, std::uint64_t seed) {
  headless::Options o;
  o.dataDir = dataDir;
  o.seed = seed;
  o.frames = 120;
  o.quiet = true;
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
