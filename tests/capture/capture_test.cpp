/*
 * Checks that images written as PNG read back unchanged, that failed writes and folder creation
 * end in log lines, and that a screen capture falls back to a blank image. The decoder is
 * stb_image, compiled privately into this test, so the writer is judged by independent code. Each
 * disk test first clears a folder of its own under the test temp directory. Log counts depend on
 * when a LogCapture is created, as it must exist before the call it observes.
 */
#include "engine/capture/capture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/capture/png.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

// Only deletes leftovers of an earlier run; the folder is not created, and the tests below rely on
// it being absent.
std::filesystem::path freshDir(const char* name) {
  auto dir = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  return dir;
}

// A renderer stand-in that hands over a fixed frame.
struct FixedFrame : eng::FrameSource {
  eng::RgbImage frame;
  bool readPixels(int& w, int& h, std::vector<std::uint8_t>& rgb) override {
    w = frame.width;
    h = frame.height;
    rgb = frame.rgb;
    return true;
  }
};

// Each pixel encodes its own position, so a flipped or shifted image shows. The byte casts would
// wrap from x = 26 or y = 13; the sizes used here stay below that.
eng::RgbImage gradient(int w, int h) {
  eng::RgbImage image = eng::RgbImage::blank(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 10);
      p[1] = static_cast<std::uint8_t>(y * 20);
      p[2] = 200;
    }
  return image;
}

TEST(Capture, PngRoundTripKeepsSizeAndPixelsWithTheBottomRowLast) {
  const auto dir = freshDir("capture-png");
  eng::Capture capture;
  capture.setDataDir(dir.string());
  const std::string path = capture.cachePath("shared img.png");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "cache"));

  // A smaller image goes first, so the 7 by 5 result proves the old file was replaced.
  ASSERT_TRUE(eng::writePng(path, eng::RgbImage::blank(2, 2)));
  ASSERT_TRUE(eng::writePng(path, gradient(7, 5)));  // overwrites

  int w = 0, h = 0, channels = 0;
  unsigned char* read = stbi_load(path.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 5);
  // The file's first row is the top of the screen: our row 4.
  const unsigned char* topLeft = read;
  EXPECT_EQ(topLeft[0], 0);
  // Row 4 gives 4 * 20 = 80.
  EXPECT_EQ(topLeft[1], 80);
  // Last pixel of the file, byte offset (28 + 6) * 3 = 102: column 6 of our row 0, hence 60 and 0.
  const unsigned char* bottomRight = read + ((4 * 7) + 6) * 3;
  EXPECT_EQ(bottomRight[0], 60);
  EXPECT_EQ(bottomRight[1], 0);
  EXPECT_EQ(bottomRight[2], 200);
  stbi_image_free(read);
}

TEST(Capture, WritingFailuresAreLoggedNotFatal) {
  eng::LogCapture log;
  EXPECT_FALSE(eng::writePng((freshDir("capture-missing") / "no" / "x.png").string(), gradient(2, 2)));
  EXPECT_FALSE(eng::writePng((freshDir("capture-empty") / "x.png").string(), eng::RgbImage{}));
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(Capture, ACacheFolderThatCannotBeMadeIsLoggedAndThePathStillGiven) {
  const auto dir = freshDir("capture-blocked");
  // The parent must exist because writePng makes no folders, as the test above shows.
  std::filesystem::create_directories(dir.parent_path());
  ASSERT_TRUE(eng::writePng(dir.string(), gradient(1, 1)));  // a file where the data folder goes
  eng::LogCapture log;
  eng::Capture capture;
  capture.setDataDir(dir.string());
  EXPECT_EQ(capture.cachePath("x.png"), (dir / "cache" / "x.png").string());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("Not a directory"), std::string::npos) << log.lines()[0].text;
}

TEST(Capture, ScreenIsTheRendererFrameOrABlankOfTheScreenSize) {
  eng::Screen screen;
  screen.setSize(40, 30);
  eng::Capture capture;
  eng::RgbImage blank = capture.readScreen(screen);
  EXPECT_EQ(blank.width, 40);
  EXPECT_EQ(blank.height, 30);
  EXPECT_EQ(blank.rgb, std::vector<std::uint8_t>(40 * 30 * 3, 0));

  auto renderer = std::make_shared<FixedFrame>();
  renderer->frame = gradient(4, 3);
  capture.setFrameSource(renderer);
  EXPECT_EQ(capture.readScreen(screen).rgb, renderer->frame.rgb);

  eng::LogCapture log;
  // 4 * 3 * 3 = 36 bytes are expected and 35 remain, so the 40 wide blank comes back.
  renderer->frame.rgb.pop_back();  // malformed
  EXPECT_EQ(capture.readScreen(screen).width, 40);
  EXPECT_TRUE(log.contains("malformed"));
}

}  // namespace
