// Renders the game offscreen, with no display, at the headless runner's fixed
// 1/60 s step and scripted input, and writes one frame as a PNG.
#pragma once
#include "frontends/desktop/lib/options.h"

namespace desktop {

// Writes frame options.run.frames to options.screenshotPath; returns the process exit code.
int writeScreenshot(const Options& options);

}  // namespace desktop
