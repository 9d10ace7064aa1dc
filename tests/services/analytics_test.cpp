/*
 * Checks that LocalAnalytics takes events only after initialize, appends each one as a JSON line
 * to a file and keeps the latest in memory. The tests read events back both ways, through describe
 * for memory and readLines for the file, and compare the two. The second half covers the remote
 * values, which initialize reads from remote_values.json and setRemoteValue overrides. Tests that
 * touch files use a temporary folder of their own, and a second instance over the same folder
 * plays the next launch.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "services/local_analytics.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::ProgressionStatus;
using services::LocalAnalytics;

// A file that does not exist fails to open, so the loop never runs and the result is empty, the
// same as for an empty file. The dropped-events test relies on this: it passes whether or not the
// file was created.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using test::writeFile;

// One line of text per event, so a single comparison covers the number of events, their content
// and their order.
std::vector<std::string> described(const LocalAnalytics& a) {
  std::vector<std::string> out;
  for (auto& e : a.events()) out.push_back(e.describe());
  return out;
}

TEST(LocalAnalytics, DropsEventsBeforeInitialiseAndSaysSoOnce) {
  test::TempDir dir;
  eng::LogCapture log;
  LocalAnalytics a(dir.path());
  a.designEvent("Early:1");
  a.progressionEvent(ProgressionStatus::Start, "Game", "Stage1");
  EXPECT_TRUE(a.events().empty());
  EXPECT_TRUE(readLines(a.eventsPath()).empty()) << "a dropped event must not reach the file";
  // Two events were dropped above, so the lines are counted: a plain search for the word would
  // also pass if each drop were logged.
  int dropLines = 0;
  for (auto& l : log.lines())
    dropLines += l.level == eng::LogLevel::Info && l.text.find("dropped") != std::string::npos;
  EXPECT_EQ(dropLines, 1);

  // Initialising does not bring back what was dropped: only the event sent after it is listed.
  a.initialize();
  a.designEvent("GameLaunchCount:1");
  EXPECT_EQ(described(a), std::vector<std::string>{"design:GameLaunchCount:1"});
}

TEST(LocalAnalytics, WritesOneParseableJsonObjectPerEventInOrder) {
  test::TempDir dir;
  {
    // The inner scope destroys this instance before the second one opens the same folder, as a
    // relaunch would.
    LocalAnalytics a(dir.path());
    a.initialize();
    a.designEvent("GameLaunchCount:1");
    a.progressionEvent(ProgressionStatus::Start, "Game", "Stage1");
    a.progressionEvent(ProgressionStatus::Fail, "Game", "Stage3", 1200);
    EXPECT_EQ(described(a),
              (std::vector<std::string>{"design:GameLaunchCount:1", "progression:Start:Game:Stage1",
                                        "progression:Fail:Game:Stage3:1200"}));
  }
  // A second launch appends to the same file.
  LocalAnalytics again(dir.path());
  again.initialize();
  // An explicit score of 0, to set against the start event that passes none: the first must write
  // the score key, the second must leave it out.
  again.progressionEvent(ProgressionStatus::Complete, "Game", "Stage12", 0);

  auto lines = readLines(dir.path() + "/analytics.jsonl");
  // Three lines from the first instance and one from the second. The size is asserted because the
  // checks below index up to 3.
  ASSERT_EQ(lines.size(), 4u);
  std::vector<eng::Json> json;
  for (auto& line : lines) {
    auto parsed = eng::Json::parse(line);
    ASSERT_TRUE(parsed && parsed->isObject()) << line;
    json.push_back(*parsed);
  }
  EXPECT_EQ(json[0].get("kind").asString(), "design");
  EXPECT_EQ(json[0].get("id").asString(), "GameLaunchCount:1");
  EXPECT_EQ(json[1].get("kind").asString(), "progression");
  EXPECT_EQ(json[1].get("status").asString(), "Start");
  EXPECT_EQ(json[1].get("name1").asString(), "Game");
  EXPECT_EQ(json[1].get("name2").asString(), "Stage1");
  EXPECT_FALSE(json[1].has("score")) << "a start carries no score";
  EXPECT_EQ(json[2].get("status").asString(), "Fail");
  EXPECT_EQ(json[2].get("score").asNumber(), 1200);
  EXPECT_EQ(json[3].get("status").asString(), "Complete");
  EXPECT_TRUE(json[3].has("score")) << "a zero score is still a score";
  EXPECT_EQ(lines[3], again.events()[0].toJson().dump());
}

// A long session: the file keeps every event, memory only the latest.
TEST(LocalAnalytics, MemoryKeepsTheLatestEventsWhileTheFileKeepsThemAll) {
  test::TempDir dir;
  LocalAnalytics a(dir.path());
  a.initialize();
  // Three times the capacity plus 7 overfills memory several times and ends off a multiple of it.
  // Were the capacity 100, n would be 307, the oldest event kept Tap:207 and the newest Tap:306.
  const int n = static_cast<int>(LocalAnalytics::kKeptEvents) * 3 + 7;
  for (int i = 0; i < n; ++i) a.designEvent("Tap:" + std::to_string(i));
  // eventCount counts all events taken, including those memory has let go, so it differs from
  // events().size() here.
  EXPECT_EQ(a.eventCount(), static_cast<std::size_t>(n));
  const auto kept = a.events();
  ASSERT_EQ(kept.size(), LocalAnalytics::kKeptEvents);
  EXPECT_EQ(kept.front().describe(), "design:Tap:" + std::to_string(n - static_cast<int>(kept.size())));
  EXPECT_EQ(kept.back().describe(), "design:Tap:" + std::to_string(n - 1));
  const auto lines = readLines(a.eventsPath());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(n));
  auto first = eng::Json::parse(lines.front());
  ASSERT_TRUE(first) << lines.front();
  EXPECT_EQ(first->get("id").asString(), "Tap:0");
}

TEST(LocalAnalytics, NoDataFolderKeepsEventsInMemoryOnly) {
  LocalAnalytics a("");
  a.initialize();
  a.designEvent("VideoAds:Suggest");
  EXPECT_EQ(described(a), std::vector<std::string>{"design:VideoAds:Suggest"});
  EXPECT_EQ(a.eventsPath(), "");
}

TEST(LocalAnalytics, RemoteValuesComeFromTheFileAtInitialise) {
  test::TempDir dir;
  writeFile(
      dir.path() + "/remote_values.json",
      R"({"square_rate": "3", "name": "abc", "inter_timer": 45, "ratio": 1.5, "zero": "0", "flag": true})");
  eng::LogCapture log;
  LocalAnalytics a(dir.path());
  EXPECT_FALSE(a.remoteValue("square_rate")) << "nothing is fetched before initialise";
  a.initialize();
  struct Case {
    const char* key;
    // Values come out as text whatever their JSON type: the number 45 as "45" and 1.5 as "1.5". A
    // boolean is refused and reads like an absent key, while "0" is a real value and must not be
    // taken for a missing one.
    std::optional<std::string> expected;
  } cases[] = {{"square_rate", "3"}, {"name", "abc"},        {"inter_timer", "45"},   {"ratio", "1.5"},
               {"zero", "0"},        {"flag", std::nullopt}, {"absent", std::nullopt}};
  for (auto& c : cases) EXPECT_EQ(a.remoteValue(c.key), c.expected) << c.key;
  EXPECT_TRUE(log.contains("\"flag\"")) << "a value of the wrong type is reported";
}

TEST(LocalAnalytics, MissingOrBrokenRemoteFileGivesNoValues) {
  // A missing file is an ordinary state and logs no error. A file that is there but unusable does:
  // one lacks its closing brace, one is valid JSON but an array, and one is empty.
  struct Case {
    const char* name;
    const char* contents;  // nullptr: no file
    bool errorLogged;
  } cases[] = {{"missing", nullptr, false},
               {"malformed", R"({"square_rate": "3")", true},
               {"not an object", R"(["square_rate", "3"])", true},
               {"empty", "", true}};
  for (auto& c : cases) {
    test::TempDir dir;
    if (c.contents) writeFile(dir.path() + "/remote_values.json", c.contents);
    eng::LogCapture log;
    LocalAnalytics a(dir.path());
    a.initialize();
    EXPECT_FALSE(a.remoteValue("square_rate")) << c.name;
    bool error = false;
    for (auto& l : log.lines()) error |= l.level == eng::LogLevel::Error;
    EXPECT_EQ(error, c.errorLogged) << c.name;
  }
}

TEST(LocalAnalytics, ValueSetByHandWinsOverTheFile) {
  test::TempDir dir;
  writeFile(dir.path() + "/remote_values.json", R"({"square_rate": "3", "inter_timer": "30"})");
  LocalAnalytics a(dir.path());
  // Set before initialise, so the load that follows must not replace the 7 with the file's 3. The
  // later call, made after the load, must win over the file's 30 as well.
  a.setRemoteValue("square_rate", "7");
  a.initialize();
  EXPECT_EQ(a.remoteValue("square_rate"), "7");
  EXPECT_EQ(a.remoteValue("inter_timer"), "30");
  a.setRemoteValue("inter_timer", "0");
  EXPECT_EQ(a.remoteValue("inter_timer"), "0");
}

}  // namespace
