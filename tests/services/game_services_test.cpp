/*
 * Checks LocalGameServices: sign-in whose answer comes later, and best scores per board kept in
 * leaderboards.json. signIn only queues its answer; deliverPending hands it over, called at the
 * frame end by an installed world and directly by the tests that have none. Scores count only
 * while signed in, so tests that report them call signInNow first. Opening a second instance over
 * the same temporary folder plays the next launch, and some tests write damaged files there
 * beforehand to see what is kept.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/services.h"
#include "services/install.h"
#include "services/local_game_services.h"
#include "tests/support/temp_dir.h"

namespace {

using services::LocalGameServices;

using test::writeFile;

// Reads the rest of the stream, the empty braces being the end iterator. A missing file gives an
// empty string, the same as an empty one.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Signs in without a world to tick: the answer is queued and then delivered at once. No callback
// is needed; callers look at isSignedIn or at the scores.
void signInNow(LocalGameServices& g) {
  g.signIn(nullptr);
  g.deliverPending();
}

TEST(LocalGameServices, SignInAnswersAtTheFrameEndNotInsideTheCall) {
  eng::World world;
  auto& s = services::installLocalServices(world, "");
  // Casting to a reference throws if the installed service is of another type, so the test stops
  // here instead of going on with a null pointer.
  auto& games = dynamic_cast<LocalGameServices&>(*s.gameServices);
  std::optional<bool> answer;
  games.signIn([&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer) << "answered inside the call";
  EXPECT_FALSE(games.isSignedIn());
  world.tick(1.0f / 60);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(*answer);
  EXPECT_TRUE(games.isSignedIn());

  // A sign-in asked from inside an answer waits for the next frame end.
  int answers = 0;
  // The inner request is made while answers are being delivered. If the delivery also took
  // requests added meanwhile, one tick would bring the count to 2, and a caller that retries
  // inside its answer could keep a frame from ending.
  games.signIn([&](bool) {
    ++answers;
    games.signIn([&](bool) { ++answers; });
  });
  world.tick(1.0f / 60);
  EXPECT_EQ(answers, 1);
  world.tick(1.0f / 60);
  EXPECT_EQ(answers, 2);
}

TEST(LocalGameServices, SignInFailsWhenConfigured) {
  struct Case {
    const char* name;
    const char* config;  // nullptr: no file
    bool setWorks;       // applied after construction when config is nullptr
    bool expected;
  } cases[] = {{"set to fail", nullptr, false, false},
               {"file says fail", R"({"signInWorks": false})", true, false},
               {"file says works", R"({"signInWorks": true})", true, true},
               {"file without the key", R"({})", true, true}};
  for (auto& c : cases) {
    test::TempDir dir;
    if (c.config) writeFile(dir.path() + "/game_services.json", c.config);
    LocalGameServices games(dir.path());
    // Only the case without a file uses the setter. The others must get their result from the file
    // alone, and a file without the key leaves sign-in working.
    if (!c.config) games.setSignInWorks(c.setWorks);
    std::optional<bool> answer;
    games.signIn([&](bool ok) { answer = ok; });
    games.deliverPending();
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(*answer, c.expected) << c.name;
    EXPECT_EQ(games.isSignedIn(), c.expected) << c.name;
  }
}

TEST(LocalGameServices, BrokenConfigIsReportedAndSignInStillWorks) {
  test::TempDir dir;
  // The value is a string where a boolean belongs, so it is reported by its key and the default,
  // working, stays.
  writeFile(dir.path() + "/game_services.json", R"({"signInWorks": "no"})");
  eng::LogCapture log;
  LocalGameServices games(dir.path());
  EXPECT_TRUE(games.signInWorks());
  EXPECT_TRUE(log.contains("signInWorks"));
}

TEST(LocalGameServices, KeepsTheBestScorePerBoardAcrossReopen) {
  test::TempDir dir;
  {
    LocalGameServices games(dir.path());
    signInNow(games);
    games.reportScore("score", 1500);
    games.reportScore("score", 900);  // lower: the best stays
    games.reportScore("stage", 2);
    games.reportScore("stage", 4);
    EXPECT_EQ(games.best("score"), 1500);
    EXPECT_EQ(games.best("stage"), 4);
  }
  // The temporary name ends in the process id, so this looks for the very file this process would
  // have left behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/leaderboards.json.tmp." + std::to_string(::getpid())))
      << "the temporary file is renamed";
  auto saved = eng::Json::parse(readFile(dir.path() + "/leaderboards.json"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->get("score").asNumber(), 1500);

  LocalGameServices reopened(dir.path());
  EXPECT_EQ(reopened.best("score"), 1500);
  EXPECT_EQ(reopened.best("stage"), 4);
  EXPECT_EQ(reopened.best("other"), 0);
  signInNow(reopened);
  // 1400 is below the 1500 loaded from the file and changes nothing; 2000 replaces it. The board
  // then has one row, because it keeps a best and not a history.
  reopened.reportScore("score", 1400);
  reopened.reportScore("score", 2000);
  auto rows = reopened.boardEntries("score");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rank, 1);
  EXPECT_EQ(rows[0].player, LocalGameServices::kLocalPlayer);
  EXPECT_EQ(rows[0].score, 2000);
  EXPECT_TRUE(reopened.boardEntries("other").empty());
}

TEST(LocalGameServices, ScoresAreRefusedWhileSignedOut) {
  test::TempDir dir;
  LocalGameServices games(dir.path());
  games.setSignInWorks(false);
  // One report before any sign-in and one after a failed sign-in: both must be refused, and
  // neither may create the file.
  games.reportScore("score", 100);
  signInNow(games);
  games.reportScore("score", 100);
  EXPECT_EQ(games.best("score"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/leaderboards.json"));
}

// A session that may not save (another holds the data folder) keeps its bests in memory only.
TEST(LocalGameServices, BestsAreNotSavedWhileTheGuardRefuses) {
  test::TempDir dir;
  writeFile(dir.path() + "/leaderboards.json", R"({"score": 5000})");
  LocalGameServices games(dir.path());
  // The guard answers whether saving is allowed and gives its reason through the pointer; the
  // reason ends up in the log line checked below.
  games.setSaveGuard([](std::string* why) {
    *why = "another session holds the folder";
    return false;
  });
  signInNow(games);
  eng::LogCapture log;
  games.reportScore("score", 9000);
  EXPECT_EQ(games.best("score"), 9000);
  // The raw text is compared, spacing included, so even rewriting the file with the same score
  // would fail here.
  EXPECT_EQ(readFile(dir.path() + "/leaderboards.json"), R"({"score": 5000})");
  EXPECT_TRUE(log.contains("is not saved: another session holds the folder"));
}

TEST(LocalGameServices, DamagedBoardsFileStartsEmptyBoards) {
  test::TempDir dir;
  // The closing brace is missing, so the file as a whole cannot be parsed and even its good entry,
  // 1500, is not used.
  writeFile(dir.path() + "/leaderboards.json", R"({"score": 1500, "stage": "x", "big": 1e300)");
  eng::LogCapture log;
  LocalGameServices damaged(dir.path());
  EXPECT_EQ(damaged.best("score"), 0);
  EXPECT_TRUE(log.contains("leaderboards.json"));
  EXPECT_EQ(readFile(dir.path() + "/leaderboards.json.damaged"),
            R"({"score": 1500, "stage": "x", "big": 1e300)")
      << "kept aside before anything is saved over it";
  signInNow(damaged);
  damaged.reportScore("score", 10);
  EXPECT_EQ(LocalGameServices(dir.path()).best("score"), 10) << "saving works again";
  // Valid JSON but an array where an object is needed, so this counts as damaged too. The name of
  // the first copy is taken and the new one gets the ending -2.
  writeFile(dir.path() + "/leaderboards.json", "[]");
  LocalGameServices again(dir.path());
  EXPECT_EQ(readFile(dir.path() + "/leaderboards.json.damaged-2"), "[]")
      << "an earlier copy is never overwritten";
  EXPECT_NE(readFile(dir.path() + "/leaderboards.json.damaged").find("1500"), std::string::npos);

  // The same entries with the brace in place. The file now parses and each entry is judged alone:
  // 1500 stays, while the text, the huge 1e300 and the fraction 2.5 are left out and read as 0.
  writeFile(dir.path() + "/leaderboards.json", R"({"score": 1500, "stage": "x", "big": 1e300, "half": 2.5})");
  LocalGameServices partly(dir.path());
  EXPECT_EQ(partly.best("score"), 1500);
  EXPECT_EQ(partly.best("stage"), 0);
  EXPECT_EQ(partly.best("big"), 0);
  EXPECT_EQ(partly.best("half"), 0);
}

TEST(LocalGameServices, ShowingABoardIsRecorded) {
  LocalGameServices games("");
  EXPECT_EQ(games.leaderboardShownCount(), 0);
  games.showLeaderboard("stage");
  EXPECT_EQ(games.lastBoardShown(), "stage");
  // A call with an empty name counts as a showing too and replaces the last board's name.
  games.showLeaderboard("");
  EXPECT_EQ(games.leaderboardShownCount(), 2);
  EXPECT_EQ(games.lastBoardShown(), "") << "empty asks for every board";
}

}  // namespace
