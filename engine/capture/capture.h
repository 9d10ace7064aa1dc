// Screen capture and the app's temporary cache folder.
//
// readScreen() takes the frame from the attached FrameSource (the renderer)
// or, when none is attached or it has no frame, gives a black image the size
// of the screen. Capture after the frame is drawn: wait for the end of frame.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/capture/frame_source.h"
#include "engine/capture/rgb_image.h"
#include "engine/core/module.h"

namespace eng {

struct Screen;

class Capture : public Module {
 public:
  void setFrameSource(std::shared_ptr<FrameSource> source) { source_ = std::move(source); }
  RgbImage readScreen(const Screen& screen) const;

  // The folder for files that may be thrown away, such as a shared screenshot.
  // A front end with a platform cache folder sets it; otherwise it is
  // <data dir>/cache, the data dir being the working directory until set.
  void setCacheDir(std::string path) { cacheDir_ = std::move(path); }
  void setDataDir(std::string_view dataDir) { cacheDir_ = std::string(dataDir) + "/cache"; }
  // The folder, created if missing (a failure is logged; writing there will then fail too).
  const std::string& cacheDir() const;
  // A file in the cache folder.
  std::string cachePath(std::string_view fileName) const;

 private:
  std::shared_ptr<FrameSource> source_;
  std::string cacheDir_ = "cache";
};

}  // namespace eng
