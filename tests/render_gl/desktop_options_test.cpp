// The desktop's command line: a window by default at the portrait 540x960
// with preferences in the user's data folder; screenshots need a frame count,
// scripts run only offscreen, and the shared options mean what they mean headless.
#ifdef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "frontends/desktop/lib/options.h"

namespace desktop {
namespace {

TEST(DesktopOptions, WindowAndScreenshotModes) {
  std::string error;
  auto window = parseOptions({}, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->screenshotPath.empty());
  EXPECT_EQ(window->run.screenWidth, 540);
  EXPECT_EQ(window->run.screenHeight, 960);
  EXPECT_EQ(window->run.dataDir, defaultDataDir());
  EXPECT_FALSE(window->framesGiven);

  auto shot = parseOptions({"--screenshot", "a.png", "--frames", "30", "--script", "s.txt", "--screen",
                            "1080x1920", "--seed", "7"},
                           &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->screenshotPath, "a.png");
  EXPECT_EQ(shot->run.frames, 30);
  EXPECT_EQ(shot->run.scriptPath, "s.txt");
  EXPECT_EQ(shot->run.screenWidth, 1080);
  EXPECT_EQ(shot->run.seed, 7u);
  EXPECT_TRUE(shot->run.dataDir.empty()) << "pictures start from fresh preferences unless told";

  EXPECT_FALSE(parseOptions({"--screenshot", "a.png"}, &error));
  EXPECT_NE(error.find("--frames"), std::string::npos);
  EXPECT_FALSE(parseOptions({"--script", "s.txt"}, &error)) << "a window plays live, not from a script";
  EXPECT_TRUE(
      parseOptions({"--script", "s.txt", "--boards-url", "http://127.0.0.1:1", "--data-dir", "d"}, &error))
      << "but a recorded session may take a script's inputs too";
  auto boards = parseOptions({"--boards-url", "http://127.0.0.1:1"}, &error);
  ASSERT_TRUE(boards) << error;
  EXPECT_EQ(boards->run.dataDir, defaultDataDir()) << "the boards' player lives in the window's own folder";
  EXPECT_FALSE(parseOptions({"--screen", "wide"}, &error));
  EXPECT_FALSE(parseOptions({"--dump", "d.json"}, &error));
}

// The store's folder stays the same wherever the game is started from: an unset, empty or relative
// HOME gives way to the account's home, and a relative XDG_DATA_HOME is ignored.
TEST(DesktopOptions, TheDefaultDataFolderNeverDependsOnTheWorkingFolder) {
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const std::string accountHome = std::string(account->pw_dir) + "/.local/share/talverin";
  struct Case {
    std::optional<std::string> home, xdg;
    std::string expected;
  } cases[] = {
      {std::nullopt, std::nullopt, accountHome},
      {"", "", accountHome},
      {"relative/home", std::nullopt, accountHome},
      {"/home/player", "relative/data", "/home/player/.local/share/talverin"},
      {"/home/player", "/data/player", "/data/player/talverin"},
  };
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const std::optional<std::string>& v) {
    if (v)
      ::setenv(name, v->c_str(), 1);
    else
      ::unsetenv(name);
  };
  const auto home = saved("HOME"), xdg = saved("XDG_DATA_HOME");
  for (const Case& c : cases) {
    put("HOME", c.home);
    put("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(defaultDataDir(), c.expected)
        << "HOME " << c.home.value_or("unset") << ", XDG_DATA_HOME " << c.xdg.value_or("unset");
  }
  put("HOME", home);
  put("XDG_DATA_HOME", xdg);
}

}  // namespace
}  // namespace desktop
#endif
