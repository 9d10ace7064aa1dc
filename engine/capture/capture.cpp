#include "engine/capture/capture.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace eng {

RgbImage Capture::readScreen(const Screen& screen) const {
  if (source_) {
    RgbImage frame;
    if (source_->readPixels(frame.width, frame.height, frame.rgb)) {
      if (frame.byteCount() > 0 && frame.rgb.size() == frame.byteCount()) return frame;
      Log::warning("The renderer gave a malformed frame; capturing a blank one");
    }
  }
  return RgbImage::blank(screen.width, screen.height);
}

const std::string& Capture::cacheDir() const {
  std::error_code error;
  std::filesystem::create_directories(cacheDir_, error);
  if (error) Log::warning("Cannot create the cache folder " + cacheDir_ + ": " + error.message());
  return cacheDir_;
}

std::string Capture::cachePath(std::string_view fileName) const {
  return cacheDir() + "/" + std::string(fileName);
}

}  // namespace eng
