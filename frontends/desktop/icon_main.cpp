// talverin-icon: the web page's app icons, drawn offscreen by the game's renderer. It plays the
// first frames of a run from fresh preferences until the hand reaches for the first bill under
// the guillotine's blade, hides the UI, the crowd, the floor and the lane's guide lines, so the
// guillotine, the hand and the bill stand on a clean background, draws the frame and cuts
// squares around them: a full-bleed icon at each size, and a maskable one whose picture stays
// inside the circle every launcher's mask keeps (the middle 80%).
//
//   talverin-icon DATA_DIR OUT_DIR   (DATA_DIR: an empty folder for the run's preferences)
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#if __has_include(<stb_image_resize.h>)
#include <stb_image_resize.h>
#else
#include <stb/stb_image_resize.h>
#endif

#include "engine/capture/png.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "frontends/desktop/lib/gl_window.h"
#include "frontends/headless/lib/runner.h"
#include "render_gl/world_view.h"

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kFrames = 260;  // the first guillotine is in, and the open hand reaches over its bill
constexpr const char* kScript = "100 click PlayButton\n259 tap 540 700\n";
// The clean background: the game's deep blue.
constexpr eng::Color kBackground{0.13f, 0.2f, 0.36f, 1};

// A square of the frame in pixels from its lower left.
struct Square {
  int x, y, size;
};
// The guillotine with its bill; closer, the blade over the hand and the bill, so the small icons
// stay clear; and the first with room for the mask's margin.
constexpr Square kTight{175, 475, 730};
constexpr Square kClose{280, 600, 520};
constexpr Square kMaskable{30, 330, 1020};

struct Icon {
  const char* name;
  Square square;
  int size;
};
constexpr Icon kIcons[] = {
    {"icon-48.png", kClose, 48},
    {"icon-180.png", kClose, 180},
    {"icon-192.png", kClose, 192},
    {"icon-512.png", kTight, 512},
    {"icon-maskable-512.png", kMaskable, 512},
};

// What the icon leaves out: every canvas (the UI), the crowd, the floor, the lane's guide lines.
void keepTheGuillotineHandAndBill(eng::World& world) {
  for (eng::Object* root : world.roots()) {
    if (root->getComponent<eng::ui::Canvas>() || root->name() == "Background" || root->name() == "Floor")
      root->setActive(false);
    if (auto* camera = root->getComponent<eng::Camera>()) camera->backgroundColor = kBackground;
  }
  if (eng::Object* guillotine = world.find("Guillotine"))
    for (std::size_t i = 0; i < guillotine->childCount(); ++i)
      if (eng::Object* lines = guillotine->child(i)->findChild("Lines")) lines->setActive(false);
}

eng::RgbImage cut(const eng::RgbImage& frame, const Icon& icon) {
  eng::RgbImage out{icon.size, icon.size,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(icon.size) * icon.size * 3)};
  const Square& s = icon.square;
  stbir_resize_uint8(frame.pixel(s.x, s.y), s.size, s.size, frame.width * 3, out.rgb.data(), icon.size,
                     icon.size, icon.size * 3, 3);
  return out;
}

int drawIcons(const std::string& dataDir, const std::string& outDir) {
  std::string error;
  desktop::WindowSpec spec;
  spec.width = kScreenWidth;
  spec.height = kScreenHeight;
  spec.offscreen = true;
  spec.samples = 4;
  auto window = desktop::GlWindow::open(spec, &error);
  if (!window) return std::fprintf(stderr, "talverin-icon: %s\n", error.c_str()), 1;
  headless::Options options;
  options.dataDir = dataDir;
  options.screenWidth = kScreenWidth;
  options.screenHeight = kScreenHeight;
  options.quiet = true;
  headless::Runner runner(options);
  runner.loadScript(kScript, &error);
  auto view = render_gl::WorldView::create(runner.app().world(), &error);
  if (!view) return std::fprintf(stderr, "talverin-icon: %s\n", error.c_str()), 1;
  while (runner.frame() < kFrames) runner.step();
  keepTheGuillotineHandAndBill(runner.app().world());
  view->render();
  eng::RgbImage frame{kScreenWidth, kScreenHeight, {}};
  if (!view->readPixels(frame.rgb)) return std::fprintf(stderr, "talverin-icon: cannot read the frame\n"), 1;
  for (const Icon& icon : kIcons) {
    const std::string path = outDir + "/" + icon.name;
    if (!eng::writePng(path, cut(frame, icon)))
      return std::fprintf(stderr, "talverin-icon: cannot write %s\n", path.c_str()), 1;
    std::printf("talverin-icon: %s (%dx%d)\n", path.c_str(), icon.size, icon.size);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: talverin-icon DATA_DIR OUT_DIR\n");
    return 2;
  }
  const int code = drawIcons(argv[1], argv[2]);
  SDL_Quit();
  return code;
}
