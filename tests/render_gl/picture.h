// Reading rendered pictures in tests: pixels as colours, and how much of an
// area has a given colour.
#pragma once
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/capture/rgb_image.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace render_gl::testing {

inline eng::Color pixelAt(const eng::RgbImage& image, int x, int y) {
  const std::uint8_t* p = image.pixel(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

inline bool near(eng::Color a, eng::Color b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

// Share of red, green and blue in a colour: equal for a colour and the same
// colour in light or shade.
inline eng::Vec3 chromaticity(eng::Color c) {
  const float sum = c.r + c.g + c.b;
  return sum > 0 ? eng::Vec3{c.r / sum, c.g / sum, c.b / sum} : eng::Vec3{1 / 3.0f, 1 / 3.0f, 1 / 3.0f};
}

inline float brightness(eng::Color c) { return (c.r + c.g + c.b) / 3; }

// Pixels of the rectangle (screen pixels from the lower left, clipped to the
// picture) within `tolerance` of the colour, per channel in 0..1.
inline int countNear(const eng::RgbImage& image, eng::ui::Rect area, eng::Color color, float tolerance) {
  const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
  const int x1 = std::min(image.width, static_cast<int>(area.x + area.width));
  const int y1 = std::min(image.height, static_cast<int>(area.y + area.height));
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (near(pixelAt(image, x, y), color, tolerance)) ++count;
  return count;
}

inline float shareNear(const eng::RgbImage& image, eng::ui::Rect area, eng::Color color, float tolerance) {
  const float pixels = std::max(1.0f, std::floor(area.width) * std::floor(area.height));
  return static_cast<float>(countNear(image, area, color, tolerance)) / pixels;
}

// Pixels of the rectangle that show the colour lit or in shade: the same
// share of red, green and blue (within `tolerance`), at least `darkest` and at
// most 1.3 times as bright as the colour itself.
inline int countShade(const eng::RgbImage& image, eng::ui::Rect area, eng::Color color, float tolerance,
                      float darkest) {
  const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
  const int x1 = std::min(image.width, static_cast<int>(area.x + area.width));
  const int y1 = std::min(image.height, static_cast<int>(area.y + area.height));
  const eng::Vec3 want = chromaticity(color);
  const float bright = brightness(color);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const eng::Color seen = pixelAt(image, x, y);
      const eng::Vec3 c = chromaticity(seen);
      const float b = brightness(seen);
      if (std::fabs(c.x - want.x) <= tolerance && std::fabs(c.y - want.y) <= tolerance &&
          std::fabs(c.z - want.z) <= tolerance && b >= darkest * bright && b <= 1.3f * bright)
        ++count;
    }
  return count;
}

// How many different colours the picture has (a blank frame has one).
inline std::size_t distinctColors(const eng::RgbImage& image) {
  std::set<std::uint32_t> colors;
  for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3)
    colors.insert(static_cast<std::uint32_t>(image.rgb[i]) << 16 |
                  static_cast<std::uint32_t>(image.rgb[i + 1]) << 8 | image.rgb[i + 2]);
  return colors.size();
}

}  // namespace render_gl::testing
