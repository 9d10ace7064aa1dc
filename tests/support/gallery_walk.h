// The gallery walk (scripts/gallery/*.script) for the tests that check its
// screens: the screens' names, and a screen's script with the frame it is
// drawn at and the seed it is played with, as scripts/gallery.sh plays it.
#pragma once
#if defined(TALVERIN_GALLERY_DIR)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/lib/options.h"
#include "platform/services.h"
#include "services/boards/offline_boards.h"

namespace test {

inline std::vector<std::string> galleryScreens() {
  std::vector<std::string> screens;
  for (const auto& f : std::filesystem::directory_iterator(TALVERIN_GALLERY_DIR))
    if (f.path().extension() == ".script") screens.push_back(f.path().stem().string());
  std::sort(screens.begin(), screens.end());
  return screens;
}

struct GalleryWalk {
  std::string script;
  int frames = 0;       // from its first line, "# frames N"; 0 when it has none
  bool boards = false;  // a line "# boards": played with the boards, here offline
};

inline GalleryWalk readGalleryWalk(const std::string& screen) {
  std::ifstream in(std::filesystem::path(TALVERIN_GALLERY_DIR) / (screen + ".script"));
  std::stringstream s;
  s << in.rdbuf();
  GalleryWalk walk{s.str(), 0};
  if (std::sscanf(walk.script.c_str(), "# frames %d", &walk.frames) != 1) walk.frames = 0;
  walk.boards = walk.script.find("\n# boards\n") != std::string::npos;
  return walk;
}

// Runner options for a walk at a screen size, quiet, in a data folder of its own (and the boards
// offline for a walk with them).
inline headless::Options galleryOptions(const GalleryWalk& walk, int width, int height,
                                        const std::string& dataDir) {
  headless::Options o;
  o.dataDir = dataDir;
  o.frames = walk.frames;
  o.screenWidth = width;
  o.screenHeight = height;
  o.quiet = true;
  if (const auto at = walk.script.find("\n# seed "); at != std::string::npos)
    o.seed = std::stoull(walk.script.substr(at + 8));
  if (walk.boards)
    o.prepareWorld = [](eng::World& world) {
      platform::services(world).publicBoards = std::make_shared<services::OfflineBoards>();
    };
  return o;
}

}  // namespace test
#endif
