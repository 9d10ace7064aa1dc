#include "engine/capture/capture.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/make_dirs.h"
#include "engine/core/owned_files.h"
#include "engine/core/screen.h"

namespace eng {

RgbImage Capture::readScreen(const Screen& screen) const {
  if (source_) {
    RgbImage frame;
    if (source_->readPixels(frame.width, frame.height, frame.rgb)) {
      // The buffer must match the stated size, 12 bytes for 2 x 2 pixels, because pixel access
      // does no bounds check.
      if (frame.byteCount() > 0 && frame.rgb.size() == frame.byteCount()) return frame;
      Log::warning("The renderer gave a malformed frame; capturing a blank one");
    }
  }
  return RgbImage::blank(screen.width, screen.height);
}

const std::string& Capture::cacheDir() const {
  // The folder it sits in is made as named; the cache itself must be a folder of the game's, never
  // a link that would take its files elsewhere.
  int err = 0;
  std::string notice;
  const std::size_t slash = cacheDir_.rfind('/');
  if (slash != std::string::npos && slash > 0) makeDirs(cacheDir_.substr(0, slash), &err);
  if (!ensureOwnedFolder(cacheDir_, &notice, &err))
    Log::warning("Cannot create the cache folder " + cacheDir_ + ": " + std::strerror(err));
  if (!notice.empty()) Log::warning("capture: " + notice);
  return cacheDir_;
}

std::string Capture::cachePath(std::string_view fileName) const {
  return cacheDir() + "/" + std::string(fileName);
}

}  // namespace eng
