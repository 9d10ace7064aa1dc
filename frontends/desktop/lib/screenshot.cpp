/*
 * Makes one picture of the game without a visible window. The script is checked first, then an
 * offscreen GL window is opened, a runner is stepped up to the wanted frame, and the world is
 * drawn once, read back and written as a PNG. The window has to exist before the view that draws
 * with its context. A bad script or boards address returns 2; a failure of the window, the view or
 * the file returns 1.
 */
#include "frontends/desktop/lib/screenshot.h"

#include <cstdio>

#include "engine/capture/png.h"
#include "frontends/desktop/lib/curl_transports.h"
#include "frontends/desktop/lib/gl_window.h"
#include "frontends/headless/lib/boards_session.h"
#include "frontends/headless/lib/runner.h"
#include "render_gl/world_view.h"

namespace desktop {

int writeScreenshot(const Options& options) {
  std::string script, error;
  if (!options.run.scriptPath.empty()) {
    if (!headless::readScriptFile(options.run.scriptPath, &script, &error)) {
      std::fprintf(stderr, "talverin: cannot read the script \"%s\" (%s)\n", options.run.scriptPath.c_str(),
                   error.c_str());
      return 2;
    }
  }
  if (!headless::parseScript(script, headless::Runner::verbs(), &error)) {
    std::fprintf(stderr, "talverin: %s: %s\n", options.run.scriptPath.c_str(), error.c_str());
    return 2;
  }
  WindowSpec spec;
  spec.width = options.run.screenWidth;
  spec.height = options.run.screenHeight;
  spec.offscreen = true;
  spec.samples = 4;  // a picture is made once: smooth its edges
  auto window = GlWindow::open(spec, &error);
  if (!window) {
    std::fprintf(stderr, "talverin: %s\n", error.c_str());
    return 1;
  }
  // With a boards server the screens show its boards; each frame waits for the answers it asked.
  std::unique_ptr<headless::BoardsSession> boards;
  headless::Options run = options.run;
  if (!run.boardsUrl.empty()) {
    boards = headless::BoardsSession::open(run.boardsUrl, run.dataDir, curlTransports(), &error);
    if (!boards) {
      std::fprintf(stderr, "talverin: %s\n", error.c_str());
      return 2;
    }
    // The lambda refers to the local pointer, which is declared before the runner and therefore
    // destroyed after it.
    run.prepareWorld = [&boards](eng::World& w) { boards->install(w); };
  }
  headless::Runner runner(run);
  runner.loadScript(script, &error);
  auto view = render_gl::WorldView::create(runner.app().world(), &error);
  if (!view) {
    std::fprintf(stderr, "talverin: %s\n", error.c_str());
    return 1;
  }
  // No step is drawn on the way; the picture shows the state after the last one. A server that
  // does not answer can hold up a step for at most five seconds.
  while (runner.frame() < options.run.frames) {
    runner.step();
    if (boards) boards->settle(headless::BoardsSession::kAnswerWaitSeconds);
  }
  view->render();
  eng::RgbImage image{options.run.screenWidth, options.run.screenHeight, {}};
  // If the pixels cannot be read, no file is written; both failures share one message.
  if (!view->readPixels(image.rgb) || !eng::writePng(options.screenshotPath, image)) {
    std::fprintf(stderr, "talverin: cannot write the screenshot \"%s\"\n", options.screenshotPath.c_str());
    return 1;
  }
  if (!options.run.quiet)
    std::printf("talverin: frame %d (%dx%d) written to %s\n", options.run.frames, image.width, image.height,
                options.screenshotPath.c_str());
  return 0;
}

}  // namespace desktop
