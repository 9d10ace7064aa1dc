// An 8-bit RGB picture with its rows from the bottom up, as the screen and GL
// count them: pixel (0, 0) is the lower-left corner.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width x height x 3 bytes

  static RgbImage blank(int width, int height) {
    RgbImage image{width, height, {}};
    image.rgb.assign(image.byteCount(), 0);
    return image;
  }
  std::size_t byteCount() const {
    return width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3
                                   : 0;
  }
  // The first of the pixel's three bytes.
  std::uint8_t* pixel(int x, int y) { return rgb.data() + offset(x, y); }
  const std::uint8_t* pixel(int x, int y) const { return rgb.data() + offset(x, y); }

 private:
  std::size_t offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  }
};

}  // namespace eng
