// The desktop's command line: a window by default at the portrait 540x960
// with preferences in the user's data folder; screenshots need a frame count,
// scripts run only offscreen, and the shared options mean what they mean headless.
#ifdef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>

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
  EXPECT_FALSE(parseOptions({"--screen", "wide"}, &error));
  EXPECT_FALSE(parseOptions({"--dump", "d.json"}, &error));
}

}  // namespace
}  // namespace desktop
#endif
