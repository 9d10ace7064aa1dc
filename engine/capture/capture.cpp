/*
 * Turns the attached renderer's last frame into an image, with a blank one as the fallback, and
 * builds paths in the cache folder, which it tries to create whenever a path is asked for.
 */
#include "engine/capture/capture.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/make_dirs.h"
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
  int err = 0;
  // Runs on each call, so a folder deleted meanwhile is asked for again. The path is returned even
  // on failure.
  if (!makeDirs(cacheDir_, &err))
    Log::warning("Cannot create the cache folder " + cacheDir_ + ": " + std::strerror(err));
  return cacheDir_;
}

std::string Capture::cachePath(std::string_view fileName) const {
  return cacheDir() + "/" + std::string(fileName);
}

}  // namespace eng
