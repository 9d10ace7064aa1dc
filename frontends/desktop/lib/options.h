// Command-line options of the desktop game. The shared ones (data folder,
// seed, frames, screen size, script) are the headless runner's.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/lib/options.h"

namespace desktop {

struct Options {
  headless::Options run;       // the screen size is the window's, 540x960 unless given
  std::string screenshotPath;  // set: render offscreen and write frame `run.frames` there
  bool framesGiven = false;    // in a window: quit after run.frames frames
};

// Parses argv; on bad input returns nothing and sets *error to a message for the user.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);
std::string usage();
// Where a window's game keeps its preferences when --data-dir is not given.
std::string defaultDataDir();

}  // namespace desktop
