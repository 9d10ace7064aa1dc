// talverin: the game in a desktop window, or one frame of it as a PNG.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>

#include "engine/core/data_dir_lock.h"
#include "engine/core/file_size_signal.h"
#include "frontends/desktop/lib/options.h"
#include "frontends/desktop/lib/play_window.h"
#include "frontends/desktop/lib/screenshot.h"

// Returns 2 for bad options, 3 when the data folder cannot be locked, and otherwise the code of
// the play or the screenshot.
int main(int argc, char** argv) {
  eng::ignoreFileSizeSignal();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = desktop::parseOptions(args, &error);
  if (!options) {
    std::fprintf(stderr, "talverin: %s\n%s", error.c_str(), desktop::usage().c_str());
    return 2;
  }
  // Declared outside the block because maySave refers to it for as long as the game runs. Without
  // a data folder it is left unused.
  eng::DataDirLock lock;
  if (!options->run.dataDir.empty()) {
    if (!eng::lockDataDirOrSay(lock, options->run.dataDir, "talverin")) return 3;
    options->run.maySave = [&lock](std::string* why) { return lock.maySave(why); };
  }
  const int code =
      options->screenshotPath.empty() ? desktop::playInWindow(*options) : desktop::writeScreenshot(*options);
  SDL_Quit();
  return code;
}
