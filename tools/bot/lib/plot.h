// Drawing for the bot's charts: filled rectangles, lines, dots and a 5x7
// pixel font, on an RgbImage whose rows run from the bottom up.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/capture/rgb_image.h"

namespace bot {

struct Rgb {
  std::uint8_t r, g, b;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb background);
  eng::RgbImage& image() { return image_; }

  // Coordinates are pixels from the top left, as a chart is laid out.
  void set(int x, int y, Rgb c);
  void fill(int x, int y, int w, int h, Rgb c);
  void line(int x0, int y0, int x1, int y1, Rgb c);
  void dot(int x, int y, int radius, Rgb c);
  // Text in the 5x7 font at `scale` pixels per font pixel; returns the width drawn.
  int text(int x, int y, std::string_view s, Rgb c, int scale = 2);
  static int textWidth(std::string_view s, int scale = 2);

 private:
  eng::RgbImage image_;
};

}  // namespace bot
