// The trophy share with a renderer: the shared PNG is the frame drawn with the
// share overlay on, not a blank one.
#ifdef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/saved_state.h"
#include "engine/capture/png.h"
#include "render_gl/world_view.h"
#include "services/share_sheet_recorder.h"
#include "tests/render_gl/gl_fixture.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace render_gl::testing {
namespace {

// Drives the real app and its GL view together, clicks through the trophies screen to the share
// button, and reads back the file whose path the recording share sheet was handed. The PNG is
// judged twice: its header must give the screen's size, and its bytes must differ from an encoded
// blank image of that size.
class TrophiesShareRender : public GlTest {};

TEST_F(TrophiesShareRender, TheSharedPictureIsTheDrawnFrame) {
  test::TempDir dir;
  test::GameApp game(dir.path());
  game.world().screen().setSize(kWidth, kHeight);
  game.untilGameScene();
  auto view = WorldView::create(game.world(), nullptr);
  ASSERT_NE(view, nullptr);
  auto step = [&](int n) {
    // Each game frame is followed by a draw, so a capture asked for during a frame has a rendered
    // picture to take.
    for (int i = 0; i < n; ++i) {
      game.frames(1);
      view->render();
    }
  };
  step(10);
  game.click("TrophiesButton");
  step(5);
  game.click("ShareButton");
  step(30);
  // The cast gives null if the service is not the recorder, and last() is null when nothing was
  // shared, so both are asserted before use.
  auto* sheet =
      dynamic_cast<services::RecordingShareSheet*>(platform::services(game.world()).shareSheet.get());
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(sheet->last(), nullptr);
  std::ifstream in(sheet->last()->filePath, std::ios::binary);
  const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
  // Guards the header reads below, which index up to byte 23; a file that failed to open gives an
  // empty vector and stops here.
  ASSERT_GT(png.size(), 24u);
  // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
  // so width sits at bytes 16 to 19 and height at 20 to 23, high byte first. Bytes 0, 0, 1, 44
  // would read as 256 + 44 = 300.
  const std::uint32_t width = (png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19];
  const std::uint32_t height = (png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23];
  EXPECT_EQ(width, static_cast<std::uint32_t>(kWidth));
  EXPECT_EQ(height, static_cast<std::uint32_t>(kHeight));
  EXPECT_NE(png, eng::encodePng(eng::RgbImage::blank(kWidth, kHeight))) << "a drawn frame, not a blank one";
}

}  // namespace
}  // namespace render_gl::testing
#endif
