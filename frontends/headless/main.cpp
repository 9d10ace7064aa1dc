// talverin-headless: runs the game without a window, for tests and tools.
#include "frontends/headless/lib/runner.h"

#ifdef TALVERIN_HEADLESS_TEXT_MEASURE
#include "render_gl/text_ink.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
#ifdef TALVERIN_HEADLESS_TEXT_MEASURE
  // The renderer's font metrics, so the dump's texts carry their ink boxes.
  return headless::runMain(args, [](eng::World& world) {
    std::string error;
    if (!render_gl::addTextMeasure(world, &error)) eng::Log::warning("text measure: " + error);
  });
#else
  return headless::runMain(args);
#endif
}
