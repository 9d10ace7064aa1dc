// A headless run from an empty data folder: loader, game scene, menu, then play.
#include <gtest/gtest.h>

#include "frontends/headless/lib/runner.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the headless game in a given data folder for a fixed number of frames and judges it by the
// JSON dump of its screen, preferences, events and log. Each call to runOnce builds a new runner,
// so a second call on the same folder acts as a later launch. A script that fails to load is
// reported but does not stop the run, since EXPECT lets the function go on.
eng::Json runOnce(const std::string& dataDir, const std::string& script, int frames) {
  headless::Options o;
  o.dataDir = dataDir;
  o.frames = frames;
  o.quiet = true;
  headless::Runner r(o);
  std::string error;
  EXPECT_TRUE(r.loadScript(script, &error)) << error;
  r.run();
  return r.dump();
}

// The whole text must match, so an event ending in 12 does not pass for one ending in 1.
bool hasEvent(const eng::Json& dump, const std::string& event) {
  for (auto& e : dump.get("state").get("events").items())
    if (e.asString() == event) return true;
  return false;
}

TEST(HeadlessStartUp, LoaderThenMenuThenPlayAndASecondLaunch) {
  test::TempDir dir;
  eng::Json menu = runOnce(dir.path(), "", 30);
  EXPECT_EQ(menu.get("state").get("screenName").asString(), "menu");

  test::TempDir fresh;
  // The run above showed the menu after 30 frames, so a click at frame 40 finds it there and
  // leaves 20 frames for play to begin.
  eng::Json first = runOnce(fresh.path(), "40 click PlayButton\n", 60);
  const eng::Json& prefs = first.get("prefs");
  EXPECT_EQ(prefs.get("LaunchCount").asNumber(), 1);
  EXPECT_EQ(prefs.get("firstLaunch").asNumber(), 0);
  EXPECT_EQ(prefs.get("newShop").asNumber(), 1);
  EXPECT_EQ(prefs.get("round").asNumber(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(prefs.get("Arms_" + std::to_string(i)).asNumber(), 1);
  const eng::Json& state = first.get("state");
  EXPECT_EQ(state.get("screenName").asString(), "play");
  EXPECT_EQ(state.get("roundStep").asNumber(), 1);
  EXPECT_TRUE(hasEvent(first, "design:GameLaunchCount:1"));
  bool hold = false, tap = false;
  for (auto& e : state.get("events").items()) {
    hold |= e.asString() == "design:ABTest:Gameplay:Hold";
    tap |= e.asString() == "design:ABTest:Gameplay:Tap";
  }
  EXPECT_NE(hold, tap) << "exactly one control scheme is reported";

  // Uses the same folder as the run before, so the launch count continues from 1.
  eng::Json second = runOnce(fresh.path(), "", 30);
  EXPECT_EQ(second.get("prefs").get("LaunchCount").asNumber(), 2);
  EXPECT_TRUE(hasEvent(second, "design:GameLaunchCount:2"));
  bool logsFirstLaunch = false;
  for (auto& line : second.get("log").items())
    logsFirstLaunch |= line.asString().find("first launch") != std::string::npos;
  EXPECT_FALSE(logsFirstLaunch);
}

}  // namespace
