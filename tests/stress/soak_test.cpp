// A small soak: the bot plays several runs in one session (one app, scene
// reloads between runs, as a person's evening of play). The game logs no error,
// never leaves the bot stuck, and what the world holds at the menu does not grow
// from run to run. The sanitizer build adds leaks and memory errors to that.
// The long soak (a thousand runs, with memory) is `talverin-bot --runs 1000 --soak`.
#include <gtest/gtest.h>

#if defined(TALVERIN_HAVE_BOT)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/bot/lib/bot.h"
#include "tools/bot/lib/report.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRuns = 4;
#else
constexpr int kRuns = 12;
#endif

TEST(Soak, RunsAfterRunsLogNoErrorAndTheWorldDoesNotGrow) {
  bot::Options o;
  o.runs = kRuns;
  o.skill = 0.3;
  o.seed = 20260101;
  bot::Bot player(o);
  bot::Session s;
  std::string error;
  ASSERT_TRUE(player.play(s, &error)) << error;
  std::printf("%s%s", bot::sessionSummary(o, s).c_str(), bot::soakSummary(s).c_str());

  ASSERT_EQ(static_cast<int>(s.runs.size()), kRuns);
  EXPECT_EQ(s.stuck, 0) << "the bot could not leave a screen";
  for (auto& r : s.runs) EXPECT_TRUE(r.finished);
  for (auto& e : s.errors) ADD_FAILURE() << "the game logged: " << e;

  // Back at the menu the scene is the freshly loaded one: what it holds must not creep up.
  ASSERT_EQ(s.countsAtMenu.size(), static_cast<std::size_t>(kRuns));
  const bot::Counts& first = s.countsAtMenu.front();
  for (std::size_t i = 1; i < s.countsAtMenu.size(); ++i) {
    const bot::Counts& c = s.countsAtMenu[i];
    SCOPED_TRACE("after run " + std::to_string(i + 1));
    EXPECT_LE(c.objects, first.objects + first.objects / 50 + 20);
    EXPECT_LE(c.routines, first.routines + 10);
    EXPECT_LE(c.delayedCalls, first.delayedCalls + 5);
    EXPECT_EQ(c.listeners, first.listeners) << "a watcher was added and never removed";
  }
  // In play the world grows with the pile of bills and the particles, but stays far from unbounded.
  EXPECT_LT(s.maxCounts.objects, 50000u);
  EXPECT_LT(s.maxCounts.routines, 500u);
  EXPECT_LT(s.maxCounts.delayedCalls, 500u);
}

// The same session recorded is the same session replayed: the bot's choices ride on the journal.
TEST(Soak, ABotSessionReplaysFromItsJournal) {
  char pattern[] = "/tmp/talverin-bot-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string journal = std::string(pattern) + "/session.journal";
  bot::Options o;
  o.runs = 2;
  o.skill = 0.4;
  o.seed = 99;
  o.recordPath = journal;
  std::uint64_t hash = 0;
  {
    bot::Bot player(o);
    bot::Session s;
    std::string error;
    ASSERT_TRUE(player.play(s, &error)) << error;
    hash = player.runner().stateHash();
  }
  std::FILE* f = std::fopen(journal.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  std::string error;
  auto parsed = headless::parseJournal(text, headless::Runner::verbs(), &error);
  ASSERT_TRUE(parsed) << error;
  headless::Options ho;
  ho.quiet = true;
  ho.frames = parsed->endFrames.value_or(0);
  headless::Runner replay(ho, &*parsed);
  replay.run();
  EXPECT_EQ(headless::hashText(replay.stateHash()), headless::hashText(hash));
  std::remove(journal.c_str());
  ::rmdir(pattern);
}

}  // namespace

#endif
