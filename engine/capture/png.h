// PNG encoding of captured images.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/capture/rgb_image.h"

namespace eng {

// The PNG file's bytes, top row first as PNG stores them; empty for an empty image.
std::vector<std::uint8_t> encodePng(const RgbImage& image);
// Writes (or overwrites) a PNG file. Failures are logged and answer false.
bool writePng(const std::string& path, const RgbImage& image);

}  // namespace eng
