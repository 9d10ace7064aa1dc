// Record and replay: a journal of a run's inputs brings a replay to the same end
// state, whatever data folder it replays in; the end-state hash tells runs apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/prefs_file.h"
#include "frontends/headless/lib/journal.h"
#include "frontends/headless/lib/runner.h"
#include "tests/support/temp_dir.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Menu, play, taps at a person's pace, an ad answer and the revive declined: every kind of input.
std::string playScript() {
  std::string s = "130 click PlayButton\n";
  for (int f = 200; f < 600; f += 23) s += std::to_string(f) + " tap 540 700\n";
  s += "450 press 540 700\n470 release 540 700\n";
  s += "640 ads watch\n660 click NoThanksButton\n680 key Return\n";
  return s;
}

headless::Options options(const std::string& dataDir, std::uint64_t seed) {
  headless::Options o;
  o.dataDir = dataDir;
  o.seed = seed;
  o.frames = 700;
  o.quiet = true;
  return o;
}

struct Recorded {
  std::string journal;
  std::uint64_t hash = 0;
  std::string state;
};

Recorded recordRun(const std::string& dataDir, std::uint64_t seed, const std::string& script) {
  test::TempDir out;
  const std::string path = out.path() + "/run.journal";
  Recorded r;
  {
    headless::Runner runner(options(dataDir, seed));
    std::string error;
    EXPECT_TRUE(runner.loadScript(script, &error)) << error;
    EXPECT_TRUE(runner.record(path, &error)) << error;
    runner.run();
    runner.finishRecording();
    r.hash = runner.stateHash();
    r.state = runner.app().state().dump(true);
  }
  r.journal = readAll(path);
  return r;
}

Recorded replayRun(const std::string& journalText, const std::string& dataDir) {
  std::string error;
  auto journal = headless::parseJournal(journalText, headless::Runner::verbs(), &error);
  EXPECT_TRUE(journal.has_value()) << error;
  Recorded r;
  if (!journal) return r;
  headless::Options o = options(dataDir, 999);  // the journal's seed wins
  o.frames = journal->endFrames.value_or(0);
  headless::Runner runner(o, &*journal);
  runner.run();
  r.hash = runner.stateHash();
  r.state = runner.app().state().dump(true);
  return r;
}

// A player who has played before, with a settings file beside the store.
void returningPlayerIn(const std::string& dir) {
  ASSERT_TRUE(eng::FilePrefsBackend(dir).commit(
      {{"firstLaunch", 0}, {"LaunchCount", 6}, {"currentMoney", 300}, {"totalMoney", 12000}, {"Arms_0", 1}}));
  std::ofstream(dir + "/ads.json") << "{\"loadSeconds\": 0.25}\n";
}

TEST(Replay, AJournalReplaysToTheSameEndStateInAnyDataFolder) {
  test::TempDir recordDir, replayDir;
  returningPlayerIn(recordDir.path());
  const Recorded rec = recordRun(recordDir.path(), 11, playScript());
  ASSERT_NE(rec.journal.find("@end 700 " + headless::hashText(rec.hash)), std::string::npos) << rec.journal;
  EXPECT_NE(rec.journal.find("@pref i LaunchCount 6"), std::string::npos) << "the store as the run found it";
  EXPECT_NE(rec.journal.find("@file ads.json "), std::string::npos);
  EXPECT_NE(rec.journal.find("640 ads watch"), std::string::npos);
  EXPECT_NE(rec.journal.find("130 click PlayButton"), std::string::npos);

  // In an empty folder, and with no folder at all (the store in memory, settings in a temporary one).
  for (const std::string& dir : {replayDir.path(), std::string()}) {
    SCOPED_TRACE(dir.empty() ? "no data folder" : "an empty data folder");
    const Recorded rep = replayRun(rec.journal, dir);
    EXPECT_EQ(headless::hashText(rep.hash), headless::hashText(rec.hash));
    EXPECT_EQ(rep.state, rec.state);
  }
}

TEST(Replay, TheHashTellsDifferentRunsApart) {
  test::TempDir a, b, c;
  const Recorded base = recordRun(a.path(), 11, playScript());
  const Recorded otherSeed = recordRun(b.path(), 12, playScript());
  const Recorded noPlay = recordRun(c.path(), 11, "900 key Return\n");
  EXPECT_NE(base.hash, noPlay.hash);
  // The seed decides the blades' gaps and the random settings, so the run ends elsewhere.
  EXPECT_NE(base.hash, otherSeed.hash);
  EXPECT_EQ(headless::fnv1a64(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(headless::fnv1a64("a"), 0xaf63dc4c8601ec8cull);
}

// A window's session: the consent page asked at a first launch, the game's area resized and the
// window left and back are in the journal and replay; a session for the boards server leaves the
// device's own bests out of it.
TEST(Replay, AWindowsSessionReplaysWithItsConsentPageResizesAndPauses) {
  test::TempDir dir, out;
  std::ofstream(dir.path() + "/leaderboards.json") << "{\"talverin.best_score\": 500}\n";
  const std::string path = out.path() + "/window.journal";
  std::uint64_t hash = 0;
  {
    headless::Options o = options(dir.path(), 3);
    o.askConsent = true;
    o.boardsUrl = "http://127.0.0.1:1";
    headless::Runner runner(o);
    std::string error;
    ASSERT_TRUE(
        runner.loadScript("150 screen 600 1000\n200 pause on\n201 pause off\n202 clock +90\n", &error))
        << error;
    ASSERT_TRUE(runner.record(path, &error)) << error;
    runner.run();
    runner.finishRecording();
    hash = runner.stateHash();
    EXPECT_TRUE(runner.app().state().get("consentPageOpen").asBool())
        << "a first launch waits for the answer";
    EXPECT_EQ(runner.app().world().screen().width, 600);
  }
  const std::string journal = readAll(path);
  EXPECT_NE(journal.find("@ask-consent\n"), std::string::npos);
  EXPECT_EQ(journal.find("leaderboards.json"), std::string::npos) << "the device's bests stay out";
  EXPECT_NE(journal.find("150 screen 600 1000"), std::string::npos);
  EXPECT_EQ(replayRun(journal, "").hash, hash);
  std::string unasked = journal;
  unasked.erase(unasked.find("@ask-consent\n"), 13);
  EXPECT_NE(replayRun(unasked, "").hash, hash) << "the consent page is part of the run";
}

// Actions a tool queues between frames land in the journal and replay like script lines.
TEST(Replay, ActionsQueuedByAToolAreRecordedAndReplayed) {
  test::TempDir dir, out;
  const std::string path = out.path() + "/tool.journal";
  std::uint64_t hash = 0;
  {
    headless::Runner runner(options(dir.path(), 5));
    std::string error;
    ASSERT_TRUE(runner.record(path, &error)) << error;
    for (int f = 0; f < 700; ++f) {
      runner.step();
      if (f == 129) {
        ASSERT_TRUE(runner.queue({0, 0, "click", {"PlayButton"}}, &error)) << error;
      }
      if (f > 200 && f % 17 == 0) {
        ASSERT_TRUE(runner.queue({0, 0, "tap", {"540", "700"}}, &error)) << error;
      }
    }
    EXPECT_FALSE(runner.queue({0, 0, "tap", {"540"}}, &error));
    EXPECT_FALSE(runner.queue({0, 0, "fly", {}}, &error));
    EXPECT_FALSE(runner.queue({0, 0, "click", {"Play Button"}}, &error)) << "a word with a space";
    runner.finishRecording();
    hash = runner.stateHash();
  }
  const std::string journal = readAll(path);
  EXPECT_NE(journal.find("131 click PlayButton"), std::string::npos) << journal.substr(0, 400);
  EXPECT_EQ(replayRun(journal, "").hash, hash);
}

// A tool that queues for a long time: every action runs once, in order, and is recorded, however
// many came before it, and script lines far ahead still come in their frame.
TEST(Replay, ThousandsOfQueuedActionsAllRunInOrder) {
  test::TempDir out;
  const std::string path = out.path() + "/long.journal";
  constexpr int kFrames = 1500, kPerFrame = 3;
  std::string script;
  std::vector<std::string> expected;
  for (int f = 1; f <= kFrames; ++f) {
    if (f % 250 == 0) {
      script += std::to_string(f) + " move 9 " + std::to_string(f) + "\n";
      expected.push_back(std::to_string(f) + " move 9 " + std::to_string(f));
    }
    for (int k = 0; k < kPerFrame; ++k)
      expected.push_back(std::to_string(f) + " move " + std::to_string(k) + " " + std::to_string(f));
  }
  {
    headless::Runner runner(options("", 5));
    std::string error;
    ASSERT_TRUE(runner.loadScript(script, &error)) << error;
    ASSERT_TRUE(runner.record(path, &error)) << error;
    for (int f = 1; f <= kFrames; ++f) {
      for (int k = 0; k < kPerFrame; ++k)
        ASSERT_TRUE(runner.queue({0, 0, "move", {std::to_string(k), std::to_string(f)}}, &error)) << error;
      runner.step();
    }
    runner.finishRecording();
  }
  std::ifstream in(path);
  std::vector<std::string> moves;
  for (std::string line; std::getline(in, line);)
    if (line.find(" move ") != std::string::npos) moves.push_back(line);
  EXPECT_EQ(moves, expected);
}

TEST(Replay, BadJournalsAreRejectedNamingTheLine) {
  const std::string head = "talverin-journal 1\n@seed 3\n@screen 1080x1920\n";
  struct Case {
    std::string text;
    const char* expected;
  } cases[] = {
      {"talverin-script 1\n", "journal line 1: not a journal"},
      {"", "empty journal"},
      {"talverin-journal 1\n@screen 1080x1920\n", "no @seed"},
      {head + "@weather rain\n", "journal line 4: unknown entry \"@weather\""},
      {head + "@screen 10x10\n", "journal line 4: @screen takes"},
      {head + "@pref i LaunchCount many\n", "bad @pref entries"},
      {head + "@file ../escape x\n", "journal line 4: @file names a settings file (ads.json, "},
      {head + "@file prefs.dat x\n", "journal line 4: @file names a settings file"},
      {head + "@file prefs.dat.bak x\n", "journal line 4: @file names a settings file"},
      {head + "@file log.txt x\n", "journal line 4: @file names a settings file"},
      {head + "@end 100 123\n", "journal line 4: @end takes a hash"},
      {head + "10 tap 1 2\n@end 100 0123456789abcdef\n20 tap 1 2\n", "journal line 6: input after the end"},
      {head + "10 tap 1 2\n11 fly\n", "journal line 5: unknown verb \"fly\""},
      {head + "200 tap 1 2\n@end 100 0123456789abcdef\n", "an input after the end frame"},
      // Numbers at the top of their range, which would overflow or run practically forever.
      {head + "2147483647 drag 1 2 3 4\n", "journal line 4: expected a frame number from 1 to 5184000"},
      {head + "@end 2147483647 0123456789abcdef\n", "journal line 4: @end takes FRAMES HASH, with at most"},
      {head + "@now 9223372036854775807\n", "journal line 4: @now takes the clock's start in ticks, 0 to"},
      {head + "@now -1\n", "journal line 4: @now takes"},
      // Bytes a terminal would act on are shown as escapes.
      {head + "10 \x1b]0;owned\x07 1 2\n", "journal line 4: unknown verb \"\\x1B]0;owned\\x07\""},
      {head + "@file %1B[2J x\n", "not \"\\x1B[2J\""},
      {head + "@weather\xc2\x9b\\\n", "unknown entry \"@weather\\xC2\\x9B\\\\\""},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(headless::parseJournal(c.text, headless::Runner::verbs(), &error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n -> " << error;
    for (char ch : error) EXPECT_TRUE(ch >= ' ' && ch <= '~') << "a raw byte in: " << error;
  }
  // Settings file contents of every byte come back as they were.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  test::TempDir dir, out;
  std::ofstream(dir.path() + "/ads.json", std::ios::binary) << all;
  std::ofstream(dir.path() + "/notes.txt") << "not a settings file: never recorded";
  headless::Journal start;
  start.startFiles = headless::settingsFilesOf(dir.path());
  ASSERT_EQ(start.startFiles.size(), 1u);
  headless::JournalWriter w;
  std::string error;
  ASSERT_TRUE(w.open(out.path() + "/j", start, &error)) << error;
  w.end(0, 42);
  auto back = headless::parseJournal(readAll(out.path() + "/j"), headless::Runner::verbs(), &error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->startFiles.size(), 1u);
  EXPECT_EQ(back->startFiles[0].second, all);
  EXPECT_EQ(back->endHash, 42u);
}

// The command line: --record, then --replay checks the end state against the journal.
TEST(Replay, TheCommandLineReplaysAndReportsADifferentEndState) {
  const char* exe = std::getenv("TALVERIN_HEADLESS");
  if (!exe) GTEST_SKIP() << "TALVERIN_HEADLESS is set by CTest";
  test::TempDir dir, replayDir, out;
  const std::string script = out.path() + "/run.script";
  const std::string journal = out.path() + "/run.journal";
  std::ofstream(script) << playScript();
  auto run = [&](const std::string& args) {
    const int status = std::system((std::string(exe) + " --quiet " + args + " >/dev/null 2>&1").c_str());
    return WEXITSTATUS(status);
  };
  ASSERT_EQ(run("--data-dir " + dir.path() + " --frames 700 --script " + script + " --record " + journal), 0);
  EXPECT_EQ(run("--replay " + journal + " --data-dir " + replayDir.path()), 0);
  // The recorded run's folder holds a player's store: a replay refuses to write there and leaves it.
  const std::string store = readAll(dir.path() + "/prefs.dat");
  const std::string backup = readAll(dir.path() + "/prefs.dat.bak");
  EXPECT_EQ(run("--replay " + journal + " --data-dir " + dir.path()), 2);
  EXPECT_EQ(readAll(dir.path() + "/prefs.dat"), store);
  EXPECT_EQ(readAll(dir.path() + "/prefs.dat.bak"), backup);
  // A folder with settings files the recording did not find is refused too.
  test::TempDir other;
  std::ofstream(other.path() + "/remote_values.json") << "{}\n";
  EXPECT_EQ(run("--replay " + journal + " --data-dir " + other.path()), 2);
  // A journal whose end state was tampered with no longer matches.
  std::string text = readAll(journal);
  const auto at = text.rfind("@end ");
  ASSERT_NE(at, std::string::npos);
  text.replace(text.size() - 17, 16, "0000000000000000");
  std::ofstream(journal, std::ios::trunc) << text;
  EXPECT_EQ(run("--replay " + journal), 1);
  EXPECT_EQ(run("--replay " + journal + " --script " + script), 2);
}

}  // namespace
